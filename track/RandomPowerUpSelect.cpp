#include "track/RandomPowerUpSelect.h"

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "persistence/PrefsKeys.h"

namespace {
constexpr float kReleaseInterval = 60.f;  // seconds of scene time between releases
}  // namespace

// The first box of the process releases, and then one box per interval of a run's clock. A
// release in an earlier scene does not hold the boxes of this one shut: each run's boxes follow
// that run's own clock, however long the run before it lasted.
bool RandomPowerUpSelect::releaseDue() {
    if (ObjectCount == 0 || lasTimeScene != dl::SceneManager::activeSceneSerial()) return true;
    return dl::Time::timeSinceLevelLoad() - lasTime > kReleaseInterval;
}

void RandomPowerUpSelect::onStart() {
    if (!releaseDue() || powerUps.empty()) return;
    const dl::ObjectRef& chosen =
        powerUps[static_cast<std::size_t>(dl::Random::range(0, static_cast<int>(powerUps.size())))];
    if (chosen) {
        chosen->setActive(true);
        chosen->transform().setParent(nullptr, true);
    }
    canGivePowerUps = false;
    dl::Prefs::setInt(PrefsKeys::kBrokenCount, dl::Prefs::getInt(PrefsKeys::kBrokenCount, 0) + 1);
    lasTime = dl::Time::timeSinceLevelLoad();
    lasTimeScene = dl::SceneManager::activeSceneSerial();
    ObjectCount += 1;
}
