#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"

namespace dl {

using ClipPtr = std::shared_ptr<const AnimationClip>;

// Lengths that the runner's timing relies on, in seconds.
struct RunnerClipLengths {
    static constexpr float kRoll = 0.65f;  // the low capsule lasts as long
    static constexpr float kSlide = 0.7f;
    static constexpr float kJumpRise = 0.35f;
};

// The runner's base-layer poses over time: a run cycle, the jump and the fall it rises into,
// the launch and front flip of trampolines and jump shoes, roll, slide, the crash and lying
// dead, and the jet-pack take-off, flight and landing.
struct RunnerClips {
    ClipPtr run, jump, down, jumpPower, doubleJump, roll, slide, crashBack, dead;
    ClipPtr jetPackJump, jetPackFly, jetPackLand;

    static RunnerClips make();
};

// The pursuer's hunched run and its swinging attack.
struct PursuerClips {
    ClipPtr run, attack;

    static PursuerClips make();
};

}  // namespace dl
