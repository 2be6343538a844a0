/*
 * Settles the run when the panel is created, then plays the results back as a small state machine.
 * onCreate copies the coins and distance from the overlay into targets; onFrame counts the
 * distance, then the coins, then shows the best distance and the buttons, and finally rests in
 * none. The buttons' step also schedules the ad calls by name.
 */
#include "run_ui/GameEnd.h"

#include <string>

#include "ads/AdCalls.h"
#include "ads/AdsManagerN.h"
#include "ads/FBADsManagertwo.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "links/RunLinks.h"
#include "links/SoundController.h"
#include "persistence/PrefsKeys.h"
#include "run_ui/IngameUiControlQLMTOne.h"

namespace {

void show(const dl::ObjectRef& object, bool on) {
    if (object) object->setActive(on);
}

void showNumber(const dl::Ref<dl::Text>& label, float value) {
    if (label) label->setText(std::to_string(dl::roundToInt(value)));
}

}  // namespace

GameEnd::GameEnd() {
    // The name must match the string showButtons passes to invoke.
    registerMethod("showadd", &GameEnd::showadd);
}

void GameEnd::onCreate() {
    TotalCoins();
    FinalScoreCount();
    BestScore();
    show(buttonGroup, false);
    currentState = endMenuStates::DistanceCount;
    if (finalCoins) finalCoins->setText("0");
    if (finalScore) finalScore->setText("0");
    // The track's obstacles and props go a second after the screen comes up.
    for (dl::SceneObject* o : dl::SceneObject::findAllWithTag("Destroy"))
        dl::SceneObject::destroy(o, 1.f);
}

// The overlay banks a run's coins once, so a repeated call adds nothing. Without an overlay the
// target stays 0 and the coin count ends on its first frame.
void GameEnd::TotalCoins() {
    IngameUiControlQLMTOne* hud = runlinks::find<IngameUiControlQLMTOne>();
    if (!hud) return;
    TargetCoisCount = toreachCoins = static_cast<float>(hud->inGameCoinCount);
    hud->bankRunCoins();
}

void GameEnd::FinalScoreCount() {
    if (IngameUiControlQLMTOne* hud = runlinks::find<IngameUiControlQLMTOne>())
        toreachDistance = hud->inGameDistance;
}

void GameEnd::BestScore() {
    const IngameUiControlQLMTOne* hud = runlinks::find<IngameUiControlQLMTOne>();
    const float distance = hud ? hud->inGameDistance : 0.f;
    const float best = dl::Prefs::getFloat(PrefsKeys::kBestDistance, 0.f);
    toreachBestScore = static_cast<float>(dl::roundToInt(best));
    // A run that only equals the record is not a new best. With 812.4 saved and a run of 950.6,
    // 950.6 is stored and the label reads 951.
    if (best < distance) {
        show(newBestScore_Image, true);
        toreachBestScore = distance;
        dl::Prefs::setFloat(PrefsKeys::kBestDistance, distance);
    }
    showNumber(bestScore, dl::Prefs::getFloat(PrefsKeys::kBestDistance, 0.f));
    if (silentScoreUpload) silentScoreUpload.raise(nullptr, dl::EventArgs{});
}

void GameEnd::onFrame() {
    // The states run in the order of these transitions, not of their enum values: DistanceCount
    // (1) comes before coinCount (0). Each frame handles one state, so a finished count hands over
    // on the next frame.
    switch (currentState) {
        case endMenuStates::DistanceCount:
            if (countTowards(valueForDistance, toreachDistance, finalScore.get()))
                currentState = endMenuStates::coinCount;
            break;
        case endMenuStates::coinCount:
            if (countTowards(valueForCoins, toreachCoins, finalCoins.get()))
                currentState = endMenuStates::BestScoreCount;
            break;
        case endMenuStates::BestScoreCount:
            showNumber(bestScore, toreachBestScore);
            currentState = endMenuStates::showButtons;
            break;
        case endMenuStates::showButtons:
            showButtons();
            currentState = endMenuStates::none;
            break;
        case endMenuStates::none:
            break;
    }
}

bool GameEnd::countTowards(float& value, float target, dl::Text* label) {
    // A fifth of the remaining gap per frame: the count slows as it nears the target.
    value = dl::lerp(value, target, kCountFactor);
    // The steps shrink with the gap and would not land on the target, so a gap under 1 counts as
    // closed and the label gets the target itself. For a target of 100 the value goes 20, 36, 48.8
    // and is done on frame 21; a target of 0 is done at once.
    const bool done = target - value < 1.f;
    if (label) label->setText(std::to_string(dl::roundToInt(done ? target : value)));
    return done;
}

void GameEnd::showButtons() {
    SoundController* sound = runlinks::find<SoundController>();
    if (sound && sound->coinsCount) sound->coinsCount->setEnabled(false);
    show(buttonGroup, true);
    invoke("showadd", kAdDelay);
}

void GameEnd::showadd() {
    AdCalls::primary(&FBADsManagertwo::LoadBanner2);
    AdCalls::secondary(&AdsManagerN::HideZentriBanner);
    if (dl::Platform::isAndroid()) Show_video();
    dl::Log::line("SBB DF");
    if (showAds) showAds.raise(nullptr, dl::EventArgs{});
}

// Alternates between the two ad managers, the primary one first. The flag is static, so the turn
// carries over to the next run's end screen.
void GameEnd::Show_video() {
    if (!IsFbshoww) {
        AdCalls::primary(&FBADsManagertwo::ShowInterstitial);
        IsFbshoww = true;
    } else {
        AdCalls::secondary(&AdsManagerN::showZentri);
        IsFbshoww = false;
    }
}

void GameEnd::ChangeScoreCount(int newScoreCount) {
    if (finalScore) finalScore->setText(std::to_string(newScoreCount));
}
