#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class PlayerController_QLMTone;

// On the run camera, below the rig that follows the runner: makes a crash felt and keeps the
// fallen runner in view. When the runner goes down it jolts the view (a short shake that dies
// away), sounds the crash, buzzes the phone, and eases the camera a little back and up, so
// the runner lies in the lower part of the screen, below the continue offer, rather than
// under it. When the runner runs again the camera eases back to its place. The follower's
// own rule (where the rig goes) is left alone; this only offsets the camera inside the rig.
class CrashCamera : public dl::Behaviour {
  public:
    static constexpr float kShakeSeconds = 0.4f;
    static constexpr float kShakeUnits = 0.2f;   // at the start, across and up
    static constexpr float kShakeRoll = 2.5f;    // degrees at the start
    static constexpr float kStandUp = 1.2f;      // units, while the runner is down
    static constexpr float kStandBack = 1.8f;
    static constexpr float kEaseSeconds = 0.6f;  // into and out of that place
    static constexpr int kBuzzMilliseconds = 160;
    static constexpr const char* kCrashSound = "Crash";

    dl::Ref<PlayerController_QLMTone> runner;

    // 1 at the crash, falling to 0 as the shake dies away.
    float shakeLeft() const { return shake_ / kShakeSeconds; }
    // 0 in the running place, 1 stood back over the fallen runner.
    float standBack() const { return away_; }

  protected:
    void onStart() override;
    void onFrame() override;

  private:
    void crashed();
    void place();

    dl::Vec3 restPosition_{0.f};
    dl::Vec3 restEuler_{0.f};
    bool down_ = false;
    float shake_ = 0.f;  // seconds of shake left
    float shakeClock_ = 0.f;
    float away_ = 0.f;
};
