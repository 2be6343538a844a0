#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

// Slides its object to a local position at a steady speed, then switches itself off.
class camTargetMovement : public dl::Behaviour {
  public:
    dl::Vec3 targetPosition{0.f};
    dl::Ref<dl::Transform> thisTrans;
    float speed = 1.f;  // units per second

  protected:
    void onStart() override;
    void onFrame() override;
};
