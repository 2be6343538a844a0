#include "engine/physics/PhysicsSubsystem.h"

#include "engine/physics/PhysicsWorld.h"

namespace dl {

namespace {
PhysicsSubsystem* gCurrent = nullptr;
}

PhysicsSubsystem::PhysicsSubsystem()
    : world_(std::make_unique<PhysicsWorld>()), previous_(gCurrent) {
    gCurrent = this;
}

PhysicsSubsystem::~PhysicsSubsystem() {
    if (gCurrent == this) gCurrent = previous_;
}

PhysicsSubsystem* PhysicsSubsystem::current() {
    return gCurrent;
}

void PhysicsSubsystem::physicsStep(float dt) {
    world_->step(dt);
}

Vec3 PhysicsSubsystem::simulationOrigin() const {
    return world_->origin();
}

std::size_t PhysicsSubsystem::colliderCount() const {
    return world_->colliderCount();
}

}  // namespace dl
