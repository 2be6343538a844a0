#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "track/WorldLook.h"

// On the run camera: eases the sky, fog and sunlight towards the look of the world the track
// is being built from, so the light changes while the new world's segments come into view,
// and lights the obstacles' material by the look's obstacleLight.
class WorldLookBlender : public dl::Behaviour {
  public:
    std::array<dl::WorldLook, 2> looks{};  // world 1, world 2
    dl::MaterialPtr obstacles;
    float blendPerSecond = 0.4f;           // share of the gap closed per second

  protected:
    void onStart() override;
    void onFrame() override;

  private:
    void apply(const dl::WorldLook& look);
    dl::WorldLook current_{};
};
