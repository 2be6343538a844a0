#pragma once

#include "scenes/run/RunnerTuning.h"

class PlayerController_QLMTone;

namespace dl {

class SceneObject;

// The runner (tag "Player"): its capsule, movement and contact behaviour, the side probe,
// the six characters (only the chosen one is shown), the power-up visuals and effects.
struct RunnerRig {
    SceneObject* player = nullptr;
    PlayerController_QLMTone* runner = nullptr;
};

// `chosenCharacter` is the character the runner will show (the character choice's index);
// the shoes and the jet pack are fitted to that figure's legs and back.
RunnerRig buildRunner(const RunnerTuning& tuning, int chosenCharacter);

// The pursuer: a figure on an object that follows the runner along the track, so its local
// z is its distance behind. Needs the runner built first.
SceneObject& buildPursuer(SceneObject& player);

}  // namespace dl
