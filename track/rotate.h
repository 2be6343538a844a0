#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// Spins any object about the world axes.
class rotate : public dl::Behaviour {
  public:
    // Degrees per second about world x, y and z.
    dl::Vec3 rotation{0.f};

  protected:
    void onFrame() override;
};
