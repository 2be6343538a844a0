#pragma once

// Private to the physics module: exact ray tests against the collider volumes.
#include <LinearMath/btTransform.h>

#include "engine/physics/internal/ColliderEntry.h"

namespace dl {

// Where a ray (unit direction, simulation coordinates) first enters the volume placed at
// pose, within maxDistance. Exact for boxes, spheres and capsules, so a probe a hair above
// the ground still finds it (Bullet's ray test misses surfaces within a shape's margin).
bool intersectRay(const ColliderEntry& entry, const btTransform& pose, const btVector3& origin,
                  const btVector3& direction, float maxDistance, float& distance,
                  btVector3& normal);

}  // namespace dl
