#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class PlayerController_QLMTone;

// Lays a crashed runner's figure on the ground beside what it ran into. A crash lifts the
// runner to a fixed height (or leaves it where it was, over a block or in the air) and the
// runner then stands still with no gravity until it continues; this behaviour, on the object
// holding the figures, lowers them onto whatever lies below while the runner is down, and
// puts them back when it runs again. Carts and sleds drive on after a crash: a runner hit by
// one is knocked aside, into the gap beside its lane, and never lies on top of it.
class CrashRest : public dl::Behaviour {
  public:
    static constexpr float kAside = 1.25f;      // from the lane's middle to the gap beside it
    static constexpr float kAsideSpeed = 7.f;   // units per second: thrown, not sliding
    static constexpr float kLookAhead = 3.f;    // how far ahead the hit obstacle is looked for

    dl::Ref<PlayerController_QLMTone> runner;

  protected:
    void onAfterFrame() override;

  private:
    void fellThisFrame(PlayerController_QLMTone& r);

    bool down_ = false;
    float asideTarget_ = 0.f;
    float aside_ = 0.f;
};
