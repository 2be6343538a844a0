#pragma once

#include "engine/core/Math.h"

namespace dl {

// Sky and fog of one world, for the run camera, and its light, for the sun. The worlds' content
// gives each its look; WorldLookBlender eases the camera and the sun from one to the next.
struct WorldLook {
    Vec4 skyColour;
    Vec4 fogColour;
    float fogStart = 0.f;
    float fogEnd = 0.f;
    Vec3 sunColour{1.f, 0.96f, 0.9f};
    float sunIntensity = 1.f;
    Vec3 ambient{0.45f, 0.48f, 0.55f};
    // How much brighter than the world's light the obstacles are drawn (1: as lit).
    float obstacleLight = 1.f;
};

}  // namespace dl
