#pragma once

#include "scenes/run/RunSceneKind.h"

namespace dl {

// How the runner moves, per fixed 0.02 s physics step where a value is a factor. The forward
// speed in units per second is 0.2 × speed², so the ramp from 10 (20 u/s) to a top speed of
// 13 (about 34 u/s) is what makes a run harder over its first two minutes.
struct RunnerTuning {
    float TopSpeed = 13.f;
    // Share of the gap to TopSpeed closed per step: about two thirds of the ramp in a minute.
    float increaseSpeedTime = 0.0004f;
    // A jump leaves at `speed` units/s: about 1.7 units high and 0.65 s long at the start,
    // 2.8 high at top speed; trampolines and jump shoes (15 to 18 units/s) reach 4 to 5.4.
    float gravity = 30.f;
    // Share of the remaining lane gap closed per step: a lane change is 90 % done in 0.16 s.
    float laneShiftSpeed = 0.25f;
    float tilt = 4.f;  // flight yaw in degrees per unit of lane x: ±10° in the outer lanes
    // Flight height factor per step: above 10 units after about 0.35 s, within a unit of the
    // flight height (19) after 1.5 s.
    float flySpeed = 0.04f;

    static RunnerTuning forScene(RunSceneKind kind);
};

// The runner's capsule: the object's origin is at its feet, on the ground.
struct RunnerShape {
    static constexpr float kRadius = 0.4f;
    static constexpr float kStandingHeight = 1.8f;
    static constexpr float kDownHeight = 0.9f;
    // Height of the side probe's rays: level with the low barriers as well as the blocks.
    static constexpr float kProbeHeight = 0.6f;
};

}  // namespace dl
