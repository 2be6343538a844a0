#pragma once

#include "engine/render/ParticleSettings.h"

namespace dl {

// Ready-made effects for the run.
class ParticlePresets {
  public:
    static ParticleSettings coinSparkle();
    static ParticleSettings star();
    static ParticleSettings deathBurst();
    static ParticleSettings debris(const Vec4& colour);
    static ParticleSettings impact();
    static ParticleSettings trail();  // looping, for the jet-pack
};

}  // namespace dl
