#pragma once

#include "engine/core/Behaviour.h"

// Drives the training run's countdown: one more step of the CountDown on the same object each
// second of game time, so the count waits behind the start dialog (time scale 0) and runs
// once the player taps. Each step also punches the image: it swells, then settles to the size
// the step gave it.
class CountDownTicker : public dl::Behaviour {
  public:
    static constexpr float kStepSeconds = 1.f;
    static constexpr float kPunch = 0.35f;         // extra size at the start of a step
    static constexpr float kPunchSeconds = 0.35f;  // time to settle

    CountDownTicker();

    void Tick();

  protected:
    void onStart() override;
    void onFrame() override;

  private:
    float sinceStep_ = 0.f;
    float stepScale_ = 0.f;
};
