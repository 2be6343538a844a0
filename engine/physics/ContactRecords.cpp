/*
 * Lets the contact records reach their scene objects through the touched collider, which must be
 * set and still alive when they are asked.
 */
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ControllerHit.h"
#include "engine/physics/RaycastHit.h"

namespace dl {

SceneObject& ControllerHit::object() const {
    return collider->object();
}
Transform& ControllerHit::transform() const {
    return collider->transform();
}

SceneObject& Collision::object() const {
    return collider->object();
}
Transform& Collision::transform() const {
    return collider->transform();
}

SceneObject& RaycastHit::object() const {
    return collider->object();
}
Transform& RaycastHit::transform() const {
    return collider->transform();
}
// Searched for at each call, so the answer follows bodies being enabled or disabled after the ray
// cast.
Rigidbody* RaycastHit::rigidbody() const {
    return collider->attachedRigidbody();
}

}  // namespace dl
