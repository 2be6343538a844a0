#pragma once

#include "engine/core/Behaviour.h"

// Spins its object about the own z axis, 500 degrees per second.
class WheelsRotating : public dl::Behaviour {
  public:
    bool isVisible = false;

  protected:
    void onFrame() override;
    void onBecameVisible() override;
};
