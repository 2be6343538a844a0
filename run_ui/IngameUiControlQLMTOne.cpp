#include "run_ui/IngameUiControlQLMTOne.h"

#include <array>
#include <string_view>

#include "ads/AdCalls.h"
#include "ads/AdsManagerN.h"
#include "ads/FBADsManagertwo.h"
#include "engine/animation/StateNameHash.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/NumberText.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "links/RunLinks.h"
#include "links/RunnerLink.h"
#include "persistence/CoinBalance.h"
#include "persistence/PrefsKeys.h"
#include "run_ui/ProgressBarQLMTone.h"
#include "track/GameControllerQLMTONE.h"
#include "track/coinControl.h"
#include "track/curverSetter.h"

namespace {

using dl::Prefs;
namespace keys = PrefsKeys;

struct MissionBanner {
    std::string_view counterKey;
    std::string_view stateKey;
    const char* text;
};

// Tested in this order; at most one banner starts per frame.
constexpr std::array<MissionBanner, 9> kMissionBanners{{
    {keys::kMissionCoinsCount, keys::kCollectCoins, "Collect Coins Completed"},
    {keys::kMissionMagnetPowerCount, keys::kMagnerPower, "Collect Magnet Power Completed"},
    {keys::kMissionFlyPowerCount, keys::kFlyPower, "Collect JetPack Power Completed"},
    {keys::kMission2XPowerCount, keys::k2XPower, "Collect Coin Multiplier Power Completed"},
    {keys::kMissionJumpPowerCount, keys::kJumpPower, "Collect Extra Jump Power Completed"},
    {keys::kMissionRollSlideCount, keys::kRollSlide, "Slide and Roll Completed"},
    {keys::kMissionDestroyBarrelCount, keys::kBarrel, "Destroy Barrels Completed"},
    {keys::kMissionDestroyPotsCount, keys::kPots, "Destroy Pots Completed"},
    {keys::kMissionJumpCount, keys::kJumpCount, "Jump Completed"},
}};

// A mission state key reads 1 while its task is open and 2 once its completion was announced.
constexpr int kTaskOpen = 1;
constexpr int kTaskAnnounced = 2;

void show(const dl::ObjectRef& object, bool on) {
    if (object) object->setActive(on);
}

void setText(const dl::Ref<dl::Text>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

void fire(const dl::Ref<dl::Animator>& animator, std::string_view trigger) {
    if (animator) animator->setTrigger(trigger);
}

// Shortest text that reads back as the same float.
std::string floatText(float v) {
    return dl::shortestText(v);
}

void playClick() {
    runlinks::playSound("Click");
}

}  // namespace

IngameUiControlQLMTOne::IngameUiControlQLMTOne() : finish(dl::stateNameHash("Base Layer.finish")) {
    registerMethod("HidePowerIndicatorAnim", &IngameUiControlQLMTOne::HidePowerIndicatorAnim);
    registerMethod("ShowHighestIndicatorAnim", &IngameUiControlQLMTOne::ShowHighestIndicatorAnim);
    registerMethod("HideHighestIndicatorAnim", &IngameUiControlQLMTOne::HideHighestIndicatorAnim);
    registerMethod("MissionIndicatorMove_Start",
                   &IngameUiControlQLMTOne::MissionIndicatorMove_Start);
}

void IngameUiControlQLMTOne::onCreate() {
    // Published before any start step runs, so the runner and the coins find it whatever
    // order the scene made them in.
    publish();
}

void IngameUiControlQLMTOne::publish() {
    Static = this;
    HudLink::Static = this;
}

void IngameUiControlQLMTOne::onStart() {
    dl::Log::line("Time Scale 0 for test");
    show(missionDia, true);
    dl::Time::setTimeScale(0.f);
    multiplierValue = Prefs::getInt(keys::kMultiplierCountIngame, 1);
    invoke("ShowHighestIndicatorAnim", 2.f);
    publish();
    if (dl::SceneObject* ui = dl::SceneObject::find("IngameUI"))
        progressBarScript = ui->getComponent<ProgressBarQLMTone>();
    continueCoins = static_cast<float>(kContinuePriceStep);
    if (dl::SceneObject* controller = dl::SceneObject::findWithTag("GameController"))
        worldCruveScript = controller->getComponent<curverSetter>();
}

void IngameUiControlQLMTOne::onEnable() {
    coinControl::isONMagetPower = false;
    for (dl::SceneObject* coin : dl::SceneObject::findAllWithTag("Coin"))
        if (auto* c = coin->getComponent<coinControl>()) c->resetSize();
    isGameEnd = false;
}

void IngameUiControlQLMTOne::onFrame() {
    // The coins the menu's wallet shows, mission rewards included: the continue is tested
    // against the same figure.
    setText(totalCoinsAtContinueScreen, std::to_string(spendableCoins()));
    if (!isGameEnd) {
        Completed_MissionsIndications();
        Coins_IngameCount();
        Multiplier_IngameCount();
        if (dl::Time::timeScale() == 1.f) Distance_IngameCount();
    }
    // An unanswered offer expires when the continue box animation runs into "finish".
    const bool ranOut = offerRanOut();
    if (ranOut && isGameEnd) GameEnd();
    // The device's back key arrives as Escape. Once the run is over it no longer pauses: the
    // pause menu's Resume would bring the running HUD back over the offer or the end screen.
    // Nor while a restart loads: a pause would stop the loading panel's wait for good.
    const bool loading = loadingParent && loadingParent->activeInHierarchy();
    if (dl::Input::keyUp(dl::Key::Escape) && !isGameEnd && !loading) {
        dl::Log::line("Escaped pressed ");
        OnButtonClick(dl::Time::timeScale() != 0.f ? "Pause" : "Resume");
    }
}

bool IngameUiControlQLMTOne::offerRanOut() {
    const bool inFinish = InGameAnimator && InGameAnimator->currentStateHash(0) == finish;
    if (!inFinish) offerLeftFinish_ = true;
    return inFinish && offerLeftFinish_;
}

void IngameUiControlQLMTOne::Completed_MissionsIndications() {
    for (const MissionBanner& m : kMissionBanners) {
        if (Prefs::getInt(m.counterKey, 0) > 0 || Prefs::getInt(m.stateKey, 0) != kTaskOpen)
            continue;
        setText(missionCompletedText, m.text);
        fire(moveIndicatorAnim, "NewPosition");
        invoke("MissionIndicatorMove_Start", 4.f);
        Prefs::setInt(m.stateKey, kTaskAnnounced);
        return;
    }
}

void IngameUiControlQLMTOne::Coins_IngameCount() {
    setText(coinsCountText, dl::padded(inGameCoinCount, 3));
}

void IngameUiControlQLMTOne::Multiplier_IngameCount() {
    setText(multiplierCountText, "x " + std::to_string(multiplierValue));
}

void IngameUiControlQLMTOne::Distance_IngameCount() {
    inGameDistance += static_cast<float>(multiplierValue) * kDistancePerFrame;
    setText(distanceCountText, dl::padded(dl::roundToInt(inGameDistance), 6));
}

void IngameUiControlQLMTOne::ShowPowerIndicatorAnim() {
    fire(powerIndicatorAnim, "ShowPowerUp");
    invoke("HidePowerIndicatorAnim", 3.f);
}

void IngameUiControlQLMTOne::HidePowerIndicatorAnim() {
    fire(powerIndicatorAnim, "HidePowerUps");
}

void IngameUiControlQLMTOne::ShowHighestIndicatorAnim() {
    fire(highestScoreAnim, "ShowHighestScore");
    setText(highestScoreText,
            std::to_string(dl::roundToInt(Prefs::getFloat(keys::kBestDistance, 0.f))));
    invoke("HideHighestIndicatorAnim", 3.f);
}

void IngameUiControlQLMTOne::HideHighestIndicatorAnim() {
    fire(highestScoreAnim, "HideHighestScore");
}

void IngameUiControlQLMTOne::MissionIndicatorMove_Start() {
    fire(moveIndicatorAnim, "Previous");
}

void IngameUiControlQLMTOne::ContinueScreen() {
    // One offer per crash: a second fatal contact in the same crash must not raise the price.
    if (isGameEnd) return;
    isGameEnd = true;
    fire(InGameAnimator, "CountinueBoXMoving");
    offerLeftFinish_ = false;
    show(continueScreen, true);
    show(HUD, false);
    continueCoins = static_cast<float>(countinueCount * kContinuePriceStep);
    setText(cointinueCost, std::to_string(countinueCount * kContinuePriceStep));
    countinueCount += 1;
    if (worldCruveScript) worldCruveScript->setEnabled(false);
}

float IngameUiControlQLMTOne::lastOfferedPrice() const {
    return countinueCount > 1 ? continueCoins : 0.f;
}

void IngameUiControlQLMTOne::GameEnd() {
    show(GameEndMenuParent, true);
    show(HUD, false);
    show(continueScreen, false);
}

void IngameUiControlQLMTOne::UnsufficeCoins() {
    show(continueScreen, false);
    show(unSufficentCoins, true);
}

void IngameUiControlQLMTOne::bankRunCoins() {
    if (runCoinsBanked_) return;
    runCoinsBanked_ = true;
    bankCoins(inGameCoinCount);
}

void IngameUiControlQLMTOne::OnButtonClick(const std::string& ButtonName) {
    if (ButtonName == "YesBtn") {
        payForContinue();
    } else if (ButtonName == "Okay") {
        show(unSufficentCoins, false);
        GameEnd();
    } else if (ButtonName == "Pause") {
        pauseRun();
        playClick();
    } else if (ButtonName == "Resume") {
        resumeRun();
        playClick();
    } else if (ButtonName == "Home") {
        goHome();
        playClick();
    } else if (ButtonName == "Restart") {
        restartRun();
        playClick();
    } else if (ButtonName == "LeaderBoard") {
        if (showLeaderBoard) showLeaderBoard.raise(nullptr, dl::EventArgs{});
    } else if (ButtonName == "FbShare") {
        shareBestScore();
    } else if (ButtonName == "FbLike") {
        dl::Platform::openUrl(dl::Platform::socialPageUrl);
        playClick();
    }
}

void IngameUiControlQLMTOne::payForContinue() {
    if (continueCoins > static_cast<float>(spendableCoins())) {
        UnsufficeCoins();
        return;
    }
    if (auto* runner = runlinks::onTagged<RunnerLink>("Player"))
        runner->RespwanPlayer();
    dl::Log::line("Call Respwan method from Player Controller");
    show(continueScreen, false);
    isGameEnd = false;
    show(HUD, true);
}

void IngameUiControlQLMTOne::pauseRun() {
    AdCalls::primary(&FBADsManagertwo::LoadBanner2);
    AdCalls::secondary(&AdsManagerN::HideZentriBanner);
    if (dl::Platform::isAndroid()) Show_video();
    dl::Log::line("SBB DP");
    showPauseMenu();
}

// Leaving the app mid-run pauses it, so the player comes back to the pause menu rather than
// to a run that goes on at once; no ad is asked for on the way out. Leaving it during the
// continue offer holds the offer's clock (the box animation) until the player is back.
void IngameUiControlQLMTOne::onApplicationPause(bool paused) {
    const bool loading = loadingParent && loadingParent->activeInHierarchy();
    const bool ended = GameEndMenuParent && GameEndMenuParent->activeInHierarchy();
    const bool running = dl::Time::timeScale() != 0.f && !isGameEnd && !loading && !ended;
    if (paused && running) showPauseMenu();
    const bool offerUp = isGameEnd && !ended;
    if (InGameAnimator && (offerUp || offerHeld_)) {
        offerHeld_ = paused;
        InGameAnimator->setSpeed(paused ? 0.f : 1.f);
    }
}

void IngameUiControlQLMTOne::showPauseMenu() {
    dl::Time::setTimeScale(0.f);
    hudHiddenByPause_ = HUD && HUD->activeSelf();
    show(HUD, false);
    show(ResumeMenuParent, true);
    if (worldCruveScript) worldCruveScript->setEnabled(false);
}

void IngameUiControlQLMTOne::resumeRun() {
    AdCalls::primary(&FBADsManagertwo::HideBanner2);
    AdCalls::secondary(&AdsManagerN::showZentriBanner);
    dl::Log::line("BBB BResume");
    dl::Time::setTimeScale(1.f);
    show(ResumeMenuParent, false);
    // The HUD comes back only if the pause took it away: the tutorial and the countdown keep it
    // hidden until they start the run, and the back key at the start dialog resumes too.
    if (hudHiddenByPause_) show(HUD, true);
    hudHiddenByPause_ = false;
    if (worldCruveScript) worldCruveScript->setEnabled(true);
}

void IngameUiControlQLMTOne::goHome() {
    AdCalls::primary(&FBADsManagertwo::HideBanner2);
    AdCalls::primary(&FBADsManagertwo::LoadBanner);
    dl::Log::line("BBB BM");
    // The menu scene sets the time scale back to 1 itself.
    dl::SceneManager::loadSceneInBackground("MainMenu");
    show(ResumeMenuParent, false);
}

// Time runs again for the loading panel's wait, but the run behind it stands still: the runner
// would otherwise run on into the next obstacle and open a continue offer under the panel.
void IngameUiControlQLMTOne::restartRun() {
    if (GameControllerQLMTONE* run = runlinks::find<GameControllerQLMTONE>("GameController"))
        run->isGamePaused = true;
    dl::Time::setTimeScale(1.f);
    if (GameEndMenuParent) GameEndMenuParent->transform().setLocalScale(dl::Vec3(0.f));
    show(continueScreen, false);
    show(ResumeMenuParent, false);
    show(loadingParent, true);  // its loading behaviour reloads the run scene
}

void IngameUiControlQLMTOne::shareBestScore() {
    if (faceBookShare) faceBookShare.raise(nullptr, dl::EventArgs{});
    dl::Log::line("Share best score " + floatText(Prefs::getFloat(keys::kBestScore, 0.f)));
}

void IngameUiControlQLMTOne::Show_video() {
    if (IsFbshowwp) {
        AdCalls::secondary(&AdsManagerN::showZentriInterstitial);
        IsFbshowwp = false;
    } else {
        AdCalls::primary(&FBADsManagertwo::ShowInterstitial);
        IsFbshowwp = true;
    }
}

void IngameUiControlQLMTOne::set_timeS0() {
    dl::Time::setTimeScale(0.f);
}

void IngameUiControlQLMTOne::set_timeS1() {
    dl::Time::setTimeScale(1.f);
    AdCalls::primary(&FBADsManagertwo::HideBanner2);
    AdCalls::secondary(&AdsManagerN::showZentriBanner);
    dl::Log::line("HBB GP");
}
