#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

// On the root of every track segment: removes the segment once the runner is 40 units past
// its origin, checked every 1.5 s.
class groundDestroyer : public dl::Behaviour {
  public:
    groundDestroyer();

    // Set on every clone by the run controller; a segment left false is never removed.
    bool canBeDestroyed = false;
    dl::Ref<dl::Transform> thisTrans;
    float lastUpdateTime = 0.f;

    void CheckStatus();

  protected:
    void onStart() override;
};
