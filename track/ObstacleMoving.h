#pragma once

#include "engine/core/Behaviour.h"

// An obstacle that drives at the runner, 10 units per second, from the moment it exists.
class ObstacleMoving : public dl::Behaviour {
  public:
    static constexpr float kSpeed = 10.f;  // units per second along the own -z
    bool isVisible = false;

  protected:
    void onFrame() override;
    void onBecameVisible() override;
};
