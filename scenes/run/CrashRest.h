#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class PlayerController_QLMTone;

// Lays a crashed runner's figure on the ground. A crash lifts the runner to a fixed height (or
// leaves it where it was, over a block or in the air) and the runner then stands still with no
// gravity until it continues; this behaviour, on the object holding the figures, lowers them
// onto whatever lies below while the runner is down, and puts them back when it runs again.
class CrashRest : public dl::Behaviour {
  public:
    dl::Ref<PlayerController_QLMTone> runner;

  protected:
    void onAfterFrame() override;
};
