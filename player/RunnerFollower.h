#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

// Keeps its object on the ground under the target, level with it along the track and across
// the lanes, so that children's local z is their distance behind it.
class RunnerFollower : public dl::Behaviour {
  public:
    dl::Ref<dl::Transform> target;
    float groundHeight = 0.f;

  protected:
    void onStart() override { follow(); }
    void onFrame() override { follow(); }

  private:
    void follow();
};
