#pragma once

#include "engine/core/Behaviour.h"

// Tilts its object slowly with the device's sideways tilt.
class rotateCameraOnAcceleration_QLMTone : public dl::Behaviour {
  public:
    float target = 0.f;  // smoothed tilt value

  protected:
    void onFrame() override;
};
