#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// On an element of a screen's top row (or a group holding the row): keeps it below the banner
// shown at the top of the screen, and takes it back up when the banner goes.
class BelowTopBanner : public dl::Behaviour {
  protected:
    void onStart() override;
    void onFrame() override;

  private:
    dl::Vec2 rest_{0.f};  // the anchored position without a banner
};
