#pragma once

// Private to the physics module: the Bullet world behind PhysicsSubsystem.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/internal/ColliderEntry.h"

namespace dl {

class CharacterController;
class ContactTracker;
class RigidbodySync;
class Transform;
struct RaycastHit;

class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();

    // Brings the simulation in line with the scene: new and removed colliders and bodies,
    // moved transforms (only those whose version changed), resized shapes. When nothing
    // came, went, was resized or asked to be destroyed since the last sync, only the awake
    // entries and those whose transforms report a change are looked at.
    void sync();
    // One physics step: rebase, sync, simulate bodies, then contacts and their notices.
    void step(float dt);

    bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                 LayerMask mask);
    CollisionFlags moveController(CharacterController& controller, const Vec3& displacement);

    Vec3 origin() const { return origin_; }
    std::size_t colliderCount() const;

    // Helpers for the module's parts.
    btDiscreteDynamicsWorld& bullet() { return *world_; }
    btVector3 toSim(const Vec3& world) const {
        return {world.x - origin_.x, world.y - origin_.y, world.z - origin_.z};
    }
    Vec3 toWorld(const btVector3& sim) const {
        return {sim.x() + origin_.x, sim.y() + origin_.y, sim.z() + origin_.z};
    }
    // The collider behind a Bullet object (and child index for a body's compound).
    static ColliderEntry* entryOf(const btCollisionObject* object, int child);
    ColliderEntry* entryFor(const Collider& collider);
    // Whether the entry takes part right now (alive, enabled, not being destroyed).
    static bool live(const ColliderEntry& entry);
    static bool layersMeet(const ColliderEntry& a, const ColliderEntry& b);
    static int layerOf(const ColliderEntry& entry);
    // Poses of an entry's volume in simulation coordinates, body children included.
    btTransform simPose(const ColliderEntry& entry) const;
    ContactTracker& contacts() { return *contacts_; }
    // Every entry, in the order colliders were registered.
    const std::vector<ColliderEntry*>& entries() const { return order_; }
    // The entries that move (or did within the last second) or move with a body or a
    // controller, in the same order: the only ones that look for contacts themselves or may
    // settle. A long run's many resting colliders cost the steps nothing here.
    const std::vector<ColliderEntry*>& awake() const { return awake_; }

  private:
    void reconcile();
    // Whether anything other than transforms changed since the last sync.
    bool everythingDue(bool structureChanged, bool reconciled);
    void refreshChanged(const std::vector<Transform*>& changed);
    void refresh(ColliderEntry& entry, bool structureChanged);
    // The transform moved: remembers it; true when the scale changed too.
    bool noteMotion(ColliderEntry& entry);
    // Works out what the collider moves with and puts it back into the simulation where it
    // belongs (rebuilding its shape if asked); true when it was put back.
    bool reattach(ColliderEntry& entry, bool rebuild);
    void rebuildShape(ColliderEntry& entry);
    void place(ColliderEntry& entry);
    void addStandalone(ColliderEntry& entry);
    void removeStandalone(ColliderEntry& entry);
    void retire(ColliderEntry& entry);
    void rebase();
    // Plain colliders that stopped moving a while ago rest again.
    void settleResting();
    // Puts the entry on the awake list or takes it off, as it now is.
    void noteAwake(ColliderEntry& entry);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<RigidbodySync> bodies_;
    std::unique_ptr<ContactTracker> contacts_;
    std::map<std::uint64_t, std::unique_ptr<ColliderEntry>> entries_;  // by serial: stable order
    std::vector<ColliderEntry*> order_;  // the same, flat, for the walk of every sync
    std::vector<ColliderEntry*> awake_;  // see awake()
    // The entries by the transform they follow, to find those a change touches.
    std::unordered_multimap<const Transform*, ColliderEntry*> byTransform_;
    std::vector<ColliderEntry*> due_;  // scratch for refreshChanged
    std::uint64_t seenShapes_ = 0;
    std::uint64_t seenDestroyRequests_ = 0;
    std::uint64_t seenMembership_ = 0;
    std::uint64_t seenStructure_ = 0;
    Vec3 origin_{0.f};
    bool originMoved_ = false;
    std::uint64_t steps_ = 1;
};

}  // namespace dl
