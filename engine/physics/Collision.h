#pragma once

#include "engine/core/Math.h"

namespace dl {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// Two solid colliders started touching; each side receives the record of the other.
struct Collision {
    Collider* collider = nullptr;    // the collider touched (the other side)
    Rigidbody* rigidbody = nullptr;  // its rigid body; null when the touched side has none
    Vec3 point{0.f};                 // world contact point
    Vec3 normal{0.f};                // world normal, pointing from the touched side at the receiver
    Vec3 relativeVelocity{0.f};      // receiver's velocity minus the touched side's

    SceneObject& object() const;  // the touched collider's object
    Transform& transform() const;
};

}  // namespace dl
