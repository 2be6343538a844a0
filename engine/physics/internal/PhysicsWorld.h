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

    // Far colliders. Resting plain colliders whose boxes lie outside the reach (a box reaching
    // some way beyond every collider that looks for contacts itself: the controllers, bodies
    // and moving solids, as they stood at the last look) are taken out of Bullet's world, so that its trees, pair search and upkeep never see the
    // coins and pick-ups placed far down the track. Every query first names the box it
    // covers (simulation coordinates): one that pokes out of the reach brings back the far
    // colliders it may touch, so no query ever misses one.
    void reach(const btVector3& lo, const btVector3& hi);
    void reachSweep(const btCollisionShape& shape, const btTransform& from, const btTransform& to);
    void reachObject(const btCollisionObject& object);
    std::size_t farCount() const { return far_.size(); }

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
    // Looks again at what is far once the focus has moved a little (see reach()).
    void keepReach();
    void putFar(ColliderEntry& entry);
    void bringNear(ColliderEntry& entry);
    void bringAllNear();
    // The box Bullet keeps for the entry's object (its shape's, grown by the contact threshold).
    void boxOf(const ColliderEntry& entry, btVector3& lo, btVector3& hi) const;
    // Bodies are stepped by Bullet itself: their pair search must see what they may meet.
    void reachBodies(float dt);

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
    std::vector<ColliderEntry*> far_;  // by serial
    bool reachKnown_ = false;           // far_ is empty while false
    btVector3 reachLo_{0.f, 0.f, 0.f}, reachHi_{0.f, 0.f, 0.f};
    Vec3 origin_{0.f};
    bool originMoved_ = false;
    std::uint64_t steps_ = 1;
};

}  // namespace dl
