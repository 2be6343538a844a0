#include "run_ui/ProgressBarQLMTone.h"

#include "engine/core/SceneObject.h"
#include "engine/store/Prefs.h"
#include "persistence/PrefsKeys.h"

void ProgressBarQLMTone::onStart() {
    if (dl::SceneObject* player = dl::SceneObject::findWithTag("Player"))
        playerScript = player->getComponent<RunnerLink>();
    // Read once per run scene: an upgrade bought later shows from the next run on.
    MagnetValue = dl::Prefs::getInt(PrefsKeys::kMagnetCountIngame, 1);
    MultiplerValue = dl::Prefs::getInt(PrefsKeys::kMultiplierCountIngame, 1);
    JetpackValue = dl::Prefs::getInt(PrefsKeys::kFlyPowerIngame, 1);
    DoubleJumpValue = dl::Prefs::getInt(PrefsKeys::kJumpPowerIngame, 1);
}

void ProgressBarQLMTone::onFrame() {
    RunnerLink* player = playerScript.get();
    if (!player) return;
    // Only the first running power-up drains; the later ones wait their turn.
    if (player->isMagnetIndicator) {
        if (drain(magnetProgressBar.get(), MagnetValue)) player->switchOffMagnet();
    } else if (player->isMultiplierIndicator) {
        if (drain(multiplierProgressBar.get(), MultiplerValue)) player->switchOffMultiplier();
    } else if (player->isFlyModeIndicator) {
        if (drain(flyModeProgressBar.get(), JetpackValue)) player->JetPackPowerReset();
    } else if (player->isJumpModeIndicator) {
        if (drain(jumpModeProgressbar.get(), DoubleJumpValue)) player->PowerJumpReset();
    }
}

bool ProgressBarQLMTone::drain(dl::Image* bar, int factor) {
    if (!bar) return false;
    const float step = 1.f / static_cast<float>(factor * kFramesPerFactor);
    float left = bar->fillAmount() - step;
    // Repeated float steps of 1/500 leave a crumb of about 1e-7 after the 500th, which would
    // stretch the power-up by a frame: less than half a step left is empty.
    if (left < step * 0.5f) left = 0.f;
    bar->setFillAmount(left);
    return bar->fillAmount() == 0.f;
}
