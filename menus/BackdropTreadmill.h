#pragma once

#include "engine/core/Behaviour.h"

// Carries its object (the backdrop's runner and camera) along the track at a steady pace and
// puts it back by one period whenever it has gone that far, over a track whose stretches
// repeat with that period: an endless run that needs only a few copies of one stretch.
class BackdropTreadmill : public dl::Behaviour {
  public:
    float speed = 9.f;    // units per second
    float period = 55.f;  // length of the repeating stretch

  protected:
    void onFrame() override;
};
