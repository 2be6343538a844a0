#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"

// The jump pad: launches the runner on its first touch, then switches its own collider off.
class DoubleJumpMover : public dl::Behaviour {
  public:
    dl::Ref<dl::Animator> DoubleJumpTriggerAnim;
    float jumpHeight = 0.f;

  protected:
    void onTriggerEnter(dl::Collider& other) override;
};
