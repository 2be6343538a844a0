#pragma once

// Private to the physics module: simulated rigid bodies and their compound shapes.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/physics/internal/ColliderEntry.h"

namespace dl {

class PhysicsWorld;

// Each enabled, non-kinematic rigid body becomes one Bullet body whose shape gathers the
// solid colliders attached to it (offsets taken when the body is built). The body's pose
// is the object's: teleports of the transform are picked up, and each step writes the
// simulated pose back.
class RigidbodySync {
  public:
    explicit RigidbodySync(PhysicsWorld& world);
    ~RigidbodySync();

    // New and gone bodies; the children of a gone body are left out of the simulation for
    // the world to place again.
    void reconcile();
    BodyEntry* dynamicBodyFor(const Rigidbody& rigidbody);
    void attach(ColliderEntry& entry, BodyEntry& body);
    void detach(ColliderEntry& entry);
    // Rebuilds changed bodies, follows teleports and changed settings.
    void prepare();
    void applyForces();
    void writeBack();
    void shift(const btVector3& delta);
    btTransform childPose(const ColliderEntry& entry) const;
    std::size_t count() const { return bodies_.size(); }
    template <class F>
    void forEachBody(F&& f) const {
        for (const auto& [key, b] : bodies_)
            if (b->body) f(*b->body);
    }

  private:
    void rebuild(BodyEntry& body);
    void invalidate(BodyEntry& body);
    void removeBody(BodyEntry& body);
    void applySettings(BodyEntry& body);
    btTransform poseFromTransform(const Rigidbody& rigidbody) const;

    PhysicsWorld& world_;
    std::map<std::uint64_t, std::unique_ptr<BodyEntry>> bodies_;  // by serial: stable order
};

}  // namespace dl
