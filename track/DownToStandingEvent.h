#pragma once

#include "engine/core/Behaviour.h"

// Target for an animation event at the end of the runner's getting-up clip; it does nothing.
class DownToStandingEvent : public dl::Behaviour {
  public:
    void playerisNowOutOfBendDown() {}
};
