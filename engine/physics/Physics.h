#pragma once

#include <limits>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace dl {

// Queries and settings of the physics world. Queries see the colliders as they stand at
// the moment of the call (moved transforms included). Without a physics subsystem in the
// engine a ray cast finds nothing.
class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int kDefaultLayer = dl::kDefaultLayer;
    static constexpr int kIgnoreRaycastLayer = dl::kIgnoreRaycastLayer;
    static constexpr LayerMask kDefaultRaycastLayers = dl::kDefaultRaycastLayers;
    static constexpr LayerMask kAllLayers = dl::kAllLayers;

    // The nearest collider (triggers included) along the ray within maxDistance whose
    // object's layer is in the mask. A collider that contains the origin is not hit.
    // The direction need not be unit length. On a miss hit is left unchanged.
    static bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers);

    // Objects of the two layers pass through each other: no blocking, no contact notices.
    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool layersCollide(int layerA, int layerB);

    static Vec3 gravity();
    static void setGravity(const Vec3& gravity);

    // Back to a fresh project's settings: every layer collides, gravity (0, -9.81, 0).
    static void resetSettings();
};

}  // namespace dl
