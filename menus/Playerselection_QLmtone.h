#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

// The character screen: one character at a time on the stage, the stage camera gliding to
// it, its name, price and toughness on labels. A horizontal swipe or Next/Previous browses;
// the run button ("Select") opens the loading screen for an owned character, the buy button
// opens the confirmation popup, or the not-enough-coins popup when the balance is short.
// "Worlds" leads to the run through the world and control screens, so it follows the run
// button's rule: shown, and heeded, for an owned character only.
class Playerselection_QLmtone : public dl::Behaviour {
  public:
    static constexpr float kBrowseGuardSeconds = 0.3f;  // between two accepted browse steps

    dl::ObjectRef buyButton, playButton;  // exactly one shows for the current character
    dl::ObjectRef buyPopUp;
    dl::ObjectRef PlayerSelectionMenu;
    dl::ObjectRef MainMenuParent;
    dl::ObjectRef UnsufficentCoinsForPlayerselection;
    dl::ObjectRef loadingParent;
    dl::ObjectRef LevelSelectionParent;  // opened by "Worlds"
    dl::ObjectRef worldsButton;          // shown with the run button
    dl::Ref<dl::Text> playOrBuy;         // the caption over the run and buy buttons
    dl::Ref<dl::Text> playerDescriptionText, PlayerNameText, PlayerPriceDisplayText;
    dl::Ref<dl::Transform> playerCamera;
    // The camera's local position for each character, by PlayerIndex.
    std::vector<dl::Vec3> targetPlayerCamPositions;
    float playerCamSpeed = 12.f;  // units per second
    dl::Vec2 startMousePosition{0.f};
    bool touchStarted = false;
    float Swipedistance = 20.f;  // pixels
    // The characters on the stage; the highest index that browsing reaches is its length - 1.
    std::vector<dl::ObjectRef> PlayerMeshObjs;
    float lastSwipeTime = 0.f;  // time since scene load of the last browse step

    // The character the player chose (0 to 5); the runner reads it when the run scene
    // opens. Kept for the app's life, never saved.
    inline static int PlayerIndex = 0;

    void OnButtonClick(const std::string& ButtonName);
    void showNextPlayer();
    void showPreviousPlayer();
    void purchasePlayer();
    // The labels and the run or buy button for PlayerIndex.
    void showcarINFO();

  protected:
    void onStart() override;
    void onFrame() override;

  private:
    void glideCamera();
    void trackSwipe();
    // The 0.3 s guard: true (and the clock restarted) when a browse step may be taken.
    bool takeBrowseStep();
    int lastIndex() const;
};
