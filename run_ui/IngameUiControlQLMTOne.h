#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "links/HudLink.h"

class ProgressBarQLMTone;
class curverSetter;

// The run scene's overlay: the running counters, the power-up, mission and best-distance
// banners, the pause menu, the continue offer after a fatal crash and the hand-over to the
// end screen. Every overlay button calls OnButtonClick with its name.
//
// The counters count frames, not seconds: the distance grows by 0.4 x multiplier in every
// frame that runs at time scale 1.
//
// The animator that the track's coins punch (InGameAnimator) is declared on HudLink, which the
// track reaches.
class IngameUiControlQLMTOne : public HudLink {
  public:
    static constexpr float kDistancePerFrame = 0.4f;
    static constexpr int kContinuePriceStep = 500;

    IngameUiControlQLMTOne();

    dl::ObjectRef ResumeMenuParent;
    dl::ObjectRef GameEndMenuParent;
    dl::ObjectRef HUD;
    dl::ObjectRef continueScreen;
    dl::ObjectRef missionDia;
    int inGameCoinCount = 0;
    float inGameDistance = 0.f;
    float continueCoins = 0.f;
    dl::Ref<dl::Text> coinsCountText;
    dl::Ref<dl::Text> distanceCountText;
    dl::Ref<dl::Text> missionCompletedText;
    inline static dl::Ref<IngameUiControlQLMTOne> Static;
    dl::ObjectRef magnetIndicator, multiplierIndicator, playerInFlyIndicator, playerInJumpIndicator;
    dl::ObjectRef loadingParent;
    dl::ObjectRef unSufficentCoins;
    dl::Ref<ProgressBarQLMTone> progressBarScript;
    dl::Ref<dl::Text> cointinueCost;
    dl::Ref<dl::Text> totalCoinsAtContinueScreen;
    inline static dl::GameEvent showLeaderBoard;
    inline static dl::GameEvent faceBookShare;
    dl::Ref<dl::Animator> moveIndicatorAnim;
    dl::Ref<curverSetter> worldCruveScript;
    // Which network's interstitial the pause menu asks for next; kept for the app's life.
    inline static bool IsFbshowwp = false;
    // From a fatal crash until the runner continues; the counters stand still meanwhile.
    inline static bool isGameEnd = false;
    std::int32_t finish = 0;  // hash of "Base Layer.finish"
    int countinueCount = 1;   // continues offered in this run, plus one
    dl::Ref<dl::Text> multiplierCountText;
    int multiplierValue = 1;
    dl::Ref<dl::Animator> powerIndicatorAnim;
    dl::Ref<dl::Animator> highestScoreAnim;
    dl::Ref<dl::Text> powerUpIndicatorText;
    dl::Ref<dl::Text> highestScoreText;

    void OnButtonClick(const std::string& ButtonName);
    void ContinueScreen();
    void GameEnd();
    void UnsufficeCoins();
    void ShowPowerIndicatorAnim();
    void HidePowerIndicatorAnim();
    void ShowHighestIndicatorAnim();
    void HideHighestIndicatorAnim();
    void MissionIndicatorMove_Start();
    void Show_video();
    void set_timeS0();
    void set_timeS1();
    void Completed_MissionsIndications();
    void Coins_IngameCount();
    void Multiplier_IngameCount();
    void Distance_IngameCount();

    // Adds this run's coins to the saved total, once per run, when the end screen opens; a run
    // left without reaching it (Home, Restart from the pause menu) forfeits them.
    void bankRunCoins();
    // The price of the continue last offered in this run; 0 before any offer.
    float lastOfferedPrice() const;

  protected:
    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onFrame() override;
    void onApplicationPause(bool paused) override;

  private:
    // Static, on the overlay's class and on its link.
    void publish();
    void pauseRun();
    void showPauseMenu();
    void resumeRun();
    void goHome();
    void restartRun();
    void payForContinue();
    void shareBestScore();
    // The overlay animator has reached "finish" since the current offer opened.
    bool offerRanOut();

    bool runCoinsBanked_ = false;
    // The pause menu hid the running HUD (it is not up during the tutorial or the countdown).
    bool hudHiddenByPause_ = false;
    // The overlay animator was seen outside "finish" after the offer opened, so resting in
    // "finish" now means this offer's box animation ran out (not an earlier one's).
    bool offerLeftFinish_ = false;
    // The app went to the background during the offer; its clock stands still until it is back.
    bool offerHeld_ = false;
};
