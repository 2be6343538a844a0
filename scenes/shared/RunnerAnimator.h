#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"

namespace dl {

// The runner's state machine, shared by the six characters. Base layer ("Base Layer"):
// Run, Jump, Down (falling), JumpPower and Double_Jump (launches), Roll, Slide, CrashBack and
// Dead, and the jet-pack flight JetPackJump, JetPackFly, JetPackLand. A jump rises into
// Down, and Down lands in Run when the runner's ground probe fires "Run", so the Run state
// (the only one that accepts a jump) is back on the step the runner lands. The reaction layer
// leans the whole figure for lane changes, side hits and barrel or pot hits, so the base
// layer stays in Run while the runner changes lane.
std::shared_ptr<const AnimatorController> makeRunnerAnimator();

// The pursuer: Run, and an attack on "attack" that holds until "Run".
std::shared_ptr<const AnimatorController> makePursuerAnimator();

}  // namespace dl
