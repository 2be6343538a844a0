#include "engine/physics/PhysicsSubsystem.h"

#include <vector>

#include "engine/physics/internal/PhysicsWorld.h"

namespace dl {

namespace {

// Live subsystems, the latest constructed last: whichever goes first, current() never
// names one that is gone.
std::vector<PhysicsSubsystem*>& live() {
    static std::vector<PhysicsSubsystem*> all;
    return all;
}

}  // namespace

PhysicsSubsystem::PhysicsSubsystem() : world_(std::make_unique<PhysicsWorld>()) {
    live().push_back(this);
}

PhysicsSubsystem::~PhysicsSubsystem() {
    std::erase(live(), this);
}

PhysicsSubsystem* PhysicsSubsystem::current() {
    return live().empty() ? nullptr : live().back();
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

std::size_t PhysicsSubsystem::farColliderCount() const {
    return world_->farCount();
}

}  // namespace dl
