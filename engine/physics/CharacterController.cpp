/*
 * Holds the capsule's dimensions and decides how a requested move is carried out. With a physics
 * world, move goes through moveController, which brings the world up to date, looks up the
 * controller's entry and lets ControllerMover do the sweeping. Without a world or a usable entry
 * the object is simply shifted, with no collision.
 */
#include "engine/physics/CharacterController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSubsystem.h"
#include "engine/physics/internal/ControllerMover.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace dl {

CharacterController::CharacterController(float radius, float height, const Vec3& centre)
    : radius_(radius), height_(height) {
    setCentre(centre);
}

void CharacterController::setRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    shapeChanged();
}

void CharacterController::setHeight(float height) {
    if (height_ == height) return;
    height_ = height;
    shapeChanged();
}

CollisionFlags CharacterController::move(const Vec3& displacement) {
    PhysicsSubsystem* physics = PhysicsSubsystem::current();
    if (physics) return physics->world().moveController(*this, displacement);
    // No physics world: nothing to touch, the object simply goes where it is sent.
    transform().setPosition(transform().position() + displacement);
    float dt = Engine::exists() ? Time::deltaTime() : 0.f;
    // A step of zero length would divide by zero, so the velocity is then zero. Moving 0.1 in a
    // step of 0.02 seconds gives 5 per second.
    velocity_ = dt > 0.f ? displacement / dt : Vec3{0.f};
    flags_ = CollisionFlags::None;
    grounded_ = false;
    return flags_;
}

CollisionFlags PhysicsWorld::moveController(CharacterController& controller, const Vec3& d) {
    // One NaN or infinite component would spoil the object's position for good. The object stays
    // put and the flags of the previous move are returned.
    if (!std::isfinite(d.x) || !std::isfinite(d.y) || !std::isfinite(d.z)) {
        Log::line("Physics: ignored a controller move by a non-finite displacement");
        return controller.collisionFlags();
    }
    sync();
    ColliderEntry* entry = entryFor(controller);
    if (!entry || !entry->object) {
        // Switched off or being destroyed: a controller that is not there touches nothing.
        controller.transform().setPosition(controller.transform().position() + d);
        return CollisionFlags::None;
    }
    return ControllerMover(*this, controller, *entry).move(d);
}

}  // namespace dl
