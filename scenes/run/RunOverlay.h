#pragma once

#include "scenes/run/RunSceneKind.h"

class IngameUiControlQLMTOne;
class SoundController;

namespace dl {

class SceneObject;

// The run overlay: a canvas with the object "IngameUI" (the overlay behaviour, the power-up
// timer bars and the overlay's own animator) holding the HUD, the pause menu, the continue
// offer, the not-enough-coins panel, the end screen, the loading panel and the start dialog;
// the normal run adds the tutorial. Every button reports to the overlay behaviour.
struct RunOverlay {
    SceneObject* canvas = nullptr;
    IngameUiControlQLMTOne* hud = nullptr;
};

RunOverlay buildRunOverlay(RunSceneKind kind, SoundController& sound);

}  // namespace dl
