#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

// On the world screen: a tick on the world the runs open in, the one chosen last (the temple
// until one is), so the player sees what "Run" on the character screen leads to.
class ChosenWorldMark : public dl::Behaviour {
  public:
    std::array<dl::ObjectRef, 3> marks;  // temple, city, night

  protected:
    void onFrame() override;
};
