#pragma once

// Private to the physics module: collide-and-slide for the capsule controller.
#include <vector>

#include "engine/physics/CollisionFlags.h"
#include "engine/physics/ControllerHit.h"
#include "engine/physics/PhysicsWorld.h"

namespace dl {

class CharacterController;

// One move: push out of anything the capsule starts inside, then sweep and slide along
// each solid met (a few times), keeping a skin's gap. Triggers never block; the swept path
// is handed to the contact tracker so a fast capsule still enters what it passes through.
class ControllerMover {
  public:
    ControllerMover(PhysicsWorld& world, CharacterController& controller, ColliderEntry& entry);
    CollisionFlags move(const Vec3& displacement);

  private:
    bool blocks(const ColliderEntry& other) const;
    void depenetrate();
    void slideAll(Vec3 remaining);
    bool slide(Vec3& remaining);
    void sweepTriggers(const btVector3& from, const btVector3& to);
    void classify(const Vec3& normal);
    void finish(const Vec3& start);
    void report();

    PhysicsWorld& world_;
    CharacterController& controller_;
    ColliderEntry& entry_;
    btConvexShape* shape_;
    btVector3 position_;  // capsule centre, simulation coordinates
    CollisionFlags flags_ = CollisionFlags::None;
    std::vector<ControllerHit> hits_;
};

}  // namespace dl
