#pragma once

// The panels of the run overlay, each built under the "IngameUI" object and wired into the
// overlay behaviour's fields. Used by RunOverlay.cpp only.

class IngameUiControlQLMTOne;
class ProgressBarQLMTone;
class SoundController;

namespace dl {

class Button;
class SceneObject;

void buildHudPanel(SceneObject& ui, IngameUiControlQLMTOne& hud, ProgressBarQLMTone& bars);
void buildPauseMenu(SceneObject& ui, IngameUiControlQLMTOne& hud);
void buildContinueOffer(SceneObject& ui, IngameUiControlQLMTOne& hud);
void buildEndScreen(SceneObject& ui, IngameUiControlQLMTOne& hud, SoundController& sound);
void buildLoadingPanel(SceneObject& ui, IngameUiControlQLMTOne& hud);
void buildStartDialog(SceneObject& ui, IngameUiControlQLMTOne& hud);
void buildTutorial(SceneObject& ui, IngameUiControlQLMTOne& hud);

// The click of `button` goes to the overlay's OnButtonClick with the button's name.
void reportClicks(Button& button, IngameUiControlQLMTOne& hud);

// Paths below "IngameUI" that the overlay's animator poses.
namespace overlaypaths {
inline constexpr const char* kCoinIcon = "HUD/Top/CoinCounter/CoinIcon";
inline constexpr const char* kContinueBox = "ContinueScreen/Box";
inline constexpr const char* kContinueTimer = "ContinueScreen/Box/Timer/Fill";
}  // namespace overlaypaths

}  // namespace dl
