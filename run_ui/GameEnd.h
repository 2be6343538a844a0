#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// The end-of-run screen. On its first activation it settles the run (banks the coins, takes
// the distance as the score, raises the best distance), then counts the results up one after
// the other, a fifth of the remaining gap per frame, shows its buttons and asks for an ad.
class GameEnd : public dl::Behaviour {
  public:
    enum class endMenuStates {
        coinCount = 0,
        DistanceCount = 1,
        BestScoreCount = 2,
        showButtons = 3,
        none = 4,
    };

    static constexpr float kCountFactor = 0.2f;  // share of the gap closed per frame
    static constexpr float kAdDelay = 1.4f;      // seconds from the buttons to the ad

    GameEnd();

    float TargetCoisCount = 0.f;
    float toreachCoins = 0.f;
    float toreachDistance = 0.f;
    float toreachBestScore = 0.f;
    float valueForDistance = 0.f;
    float valueForCoins = 0.f;
    dl::Ref<dl::Text> finalScore;
    dl::Ref<dl::Text> bestScore;
    dl::Ref<dl::Text> finalCoins;
    dl::ObjectRef newBestScore_Image;
    dl::ObjectRef buttonGroup;
    inline static dl::GameEvent showAds;
    inline static dl::GameEvent silentScoreUpload;
    endMenuStates currentState = endMenuStates::none;
    inline static bool IsFbshoww = false;

    void TotalCoins();
    void FinalScoreCount();
    void BestScore();
    void showButtons();
    void showadd();
    void Show_video();
    void ChangeScoreCount(int newScoreCount);

  protected:
    // Settlement happens the moment the panel first becomes active, so the coins are banked
    // even if the scene is left before the panel's first frame.
    void onCreate() override;
    void onFrame() override;

  private:
    // One counting step towards target; true when the gap is closed.
    static bool countTowards(float& value, float target, dl::Text* label);
};
