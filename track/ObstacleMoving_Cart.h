#pragma once

#include "engine/core/Behaviour.h"

// A cart that stands still until a camera first sees it, then drives at the runner at 20
// units per second.
class ObstacleMoving_Cart : public dl::Behaviour {
  public:
    static constexpr float kSpeed = 20.f;  // units per second along the own -z
    bool isVisible = false;

  protected:
    void onFrame() override;
    void onBecameVisible() override;
};
