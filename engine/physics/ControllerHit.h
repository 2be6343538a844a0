#pragma once

#include "engine/core/Math.h"

namespace dl {

class CharacterController;
class Collider;
class SceneObject;
class Transform;

// A solid collider touched by a character controller during a move.
struct ControllerHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;  // the collider touched
    Vec3 point{0.f};               // world contact point on the touched surface
    Vec3 normal{0.f};              // world surface normal, pointing at the controller
    Vec3 moveDirection{0.f};       // unit direction of the move when the contact happened
    float moveLength = 0.f;        // length of the displacement still to go at that moment

    SceneObject& object() const;  // the touched collider's object
    Transform& transform() const;
};

}  // namespace dl
