#pragma once

// Private to the physics module: Bullet shapes made from the engine's colliders.
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <LinearMath/btTransform.h>

#include <memory>

#include "engine/physics/internal/ColliderEntry.h"

namespace dl {

// The collider's volume at the given object scale (absolute values), always convex.
std::unique_ptr<btConvexShape> makeShape(const Collider& collider, const Vec3& scale,
                                         ShapeMeasures& measures);
// Whether a point (simulation coordinates) lies inside the volume placed at pose, or
// within the tolerance outside it (a negative tolerance asks for that depth inside).
bool containsPoint(const ColliderEntry& entry, const btTransform& pose, const btVector3& point,
                   float tolerance = 0.f);
// Where the volume stands in world coordinates: its centre and rotation. A controller's
// capsule stays upright whatever the object's rotation.
Vec3 volumeCentre(const Collider& collider);
Quat volumeRotation(const Collider& collider);

}  // namespace dl
