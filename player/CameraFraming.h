#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class PlayerController_QLMTone;

// On the run camera, below the rig that follows the runner: frames the two moments the
// follower's view serves badly. When the runner crashes it jolts the view (a short shake that
// dies away), sounds the crash, buzzes the phone, and eases the camera a little back and up,
// so the runner lies in the lower part of the screen, below the continue offer, rather than
// under it. In jet-pack flight, high above the street, it looks further down, so the road and
// the runner fill the view rather than the walls of the buildings. The follower's own rule
// (where the rig goes) is left alone; this only offsets the camera inside the rig, and the
// camera judges what it sees from a sight beside it that these offsets do not move.
class CameraFraming : public dl::Behaviour {
  public:
    static constexpr float kFlightPitch = 9.f;       // degrees further down in flight
    static constexpr float kFlightEaseSeconds = 0.8f;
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
    // 0 running, 1 looking down on a flight.
    float flightLook() const { return flight_; }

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
    float flight_ = 0.f;
};
