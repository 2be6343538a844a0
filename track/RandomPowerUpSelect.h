#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

// A box that releases one of the power-ups hidden inside it, at most one box per 60 s of a
// run. Its statics live for the whole process, across scene loads.
class RandomPowerUpSelect : public dl::Behaviour {
  public:
    inline static bool canGivePowerUps = false;
    std::vector<dl::ObjectRef> powerUps;
    // Time since scene load of the last release.
    inline static float lasTime = 0.f;
    inline static int ObjectCount = 0;
    // The scene load the last release happened in: lasTime counts only within that load.
    inline static std::uint64_t lasTimeScene = 0;

  protected:
    void onStart() override;

  private:
    static bool releaseDue();
};
