#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"

namespace dl {

class PhysicsWorld;

// The physics engine service. Add one to the engine; the latest constructed is current
// (the one that ray casts and controllers use). Each physics step it brings colliders in
// line with their transforms, steps the rigid bodies, finds the step's trigger overlaps and
// solid contacts, and then delivers the notices, to the behaviours of both objects:
// trigger enter/leave once per overlap, collision enter once per touch.
//
// Contacts are looked for around "moving" colliders only: a character controller and the
// colliders on its object or below it, colliders with a rigid body, and any solid collider
// whose transform changed within the last second (a thrown weapon). Plain triggers and
// resting colliders never meet each other, so two triggers meet only when one of them
// moves with a rigid body or a controller. A pair whose sides both came to rest keeps
// touching as it was.
//
// The simulation works in coordinates relative to an origin kept within 1000 units of the
// first character controller, so runs far from the world origin behave as near it; game
// code sees absolute positions only.
//
// Resting colliders far (over a hundred units) from every moving one are left out of the
// simulation's search structures until something comes near or a query reaches out to them:
// the coins and pick-ups placed far down the track cost the steps nothing, and no query can
// tell they were away.
class PhysicsSubsystem final : public Subsystem {
  public:
    PhysicsSubsystem();
    ~PhysicsSubsystem() override;
    PhysicsSubsystem(const PhysicsSubsystem&) = delete;
    PhysicsSubsystem& operator=(const PhysicsSubsystem&) = delete;

    // Null when no physics subsystem exists.
    static PhysicsSubsystem* current();

    void physicsStep(float dt) override;

    // Where the simulation's origin sits in world coordinates (a multiple of 1000).
    Vec3 simulationOrigin() const;
    // Colliders currently known to the simulation.
    std::size_t colliderCount() const;
    // Of those, the ones resting far away (see above).
    std::size_t farColliderCount() const;

    PhysicsWorld& world() { return *world_; }

  private:
    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace dl
