#pragma once

#include "engine/core/Math.h"

namespace dl {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// The nearest collider met by a ray cast.
struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0.f;  // from the ray's origin, in world units
    Vec3 point{0.f};
    Vec3 normal{0.f};

    SceneObject& object() const;
    Transform& transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace dl
