#pragma once

// Private to the physics module: collide-and-slide for the capsule controller.
#include <vector>

#include "engine/physics/CollisionFlags.h"
#include "engine/physics/ControllerHit.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/QueryCallbacks.h"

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
    struct Sweep {
        bool blocked = false;
        float travel = 0.f;  // free distance, the skin kept
        Vec3 normal{0.f};    // of the surface met, facing the capsule
        SweepCollector::Hit hit{};
    };

    bool blocks(const ColliderEntry& other) const;
    void depenetrate();
    Sweep sweep(const Vec3& dir, float length);
    void advance(const Vec3& dir, float travel);
    void record(const Sweep& sweep, const Vec3& dir, float length);
    enum class Pass { Across, AcrossOnGround, Vertical };
    void slideAll(Vec3 remaining, Pass pass);
    bool slide(Vec3& remaining, Pass pass);
    // A ledge no higher than the step offset is stepped onto: up, across, back down.
    bool climb(const Sweep& blocker, const Vec3& rest);
    bool isWall(const Vec3& normal) const;
    float groundCos() const;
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
