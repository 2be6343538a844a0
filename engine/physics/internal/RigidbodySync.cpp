/*
 * Keeps one Bullet body for each simulated Rigidbody and moves state both ways between them.
 * reconcile matches the entries to the registry, attach and detach mark a body for rebuilding, and
 * prepare builds it and copies in teleports and settings. applyForces and writeBack use the Bullet
 * body without a null check, so prepare must have run since the last reconcile. Version numbers
 * kept in the entry tell outside changes from the ones made here.
 */
#include "engine/physics/internal/RigidbodySync.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/ColliderRegistry.h"
#include "engine/physics/internal/ColliderShapes.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace dl {

namespace {

std::uint64_t keyOf(const Rigidbody& r) {
    return r.serial();
}

bool simulated(const Rigidbody& r) {
    return r.isActiveAndEnabled() && !r.isDestroying() && !r.isKinematic();
}

}  // namespace

RigidbodySync::RigidbodySync(PhysicsWorld& world) : world_(world) {}

// Bullet holds plain pointers to the bodies, so they leave its world before the map frees them;
// that world must still exist at this point.
RigidbodySync::~RigidbodySync() {
    for (auto& [key, body] : bodies_) removeBody(*body);
}

// Mark and sweep: entries are unmarked, those with a simulated Rigidbody are marked again, and the
// rest are erased. A body that turns kinematic or is disabled thus loses its entry.
void RigidbodySync::reconcile() {
    for (auto& [key, body] : bodies_) body->seen = false;
    for (Rigidbody* r : ColliderRegistry::rigidbodies()) {
        if (!simulated(*r)) continue;
        auto& slot = bodies_[keyOf(*r)];
        if (!slot) {
            slot = std::make_unique<BodyEntry>();
            slot->rigidbody = r;
            slot->ref = r;
        }
        slot->seen = true;
    }
    for (auto it = bodies_.begin(); it != bodies_.end();) {
        BodyEntry& b = *it->second;
        if (b.seen) {
            ++it;
            continue;
        }
        // The colliders outlive the entry, so their links to it are cleared before it is freed.
        for (ColliderEntry* c : b.children) c->body = nullptr, c->child = -1;
        removeBody(b);
        it = bodies_.erase(it);
    }
}

BodyEntry* RigidbodySync::dynamicBodyFor(const Rigidbody& r) {
    auto it = bodies_.find(keyOf(r));
    return it == bodies_.end() ? nullptr : it->second.get();
}

void RigidbodySync::attach(ColliderEntry& e, BodyEntry& b) {
    e.body = &b;
    b.children.push_back(&e);
    // Sorting by serial makes the child order independent of the order of attaching: serials 7
    // then 3 still give 3, 7.
    std::sort(b.children.begin(), b.children.end(),
              [](auto* x, auto* y) { return x->serial < y->serial; });
    invalidate(b);
}

void RigidbodySync::detach(ColliderEntry& e) {
    BodyEntry* b = e.body;
    if (!b) return;
    std::erase(b->children, &e);
    e.body = nullptr;
    e.child = -1;
    invalidate(*b);
}

void RigidbodySync::invalidate(BodyEntry& b) {
    // Out of the world at once: the compound may point at shapes that are about to go.
    if (b.body && b.body->isInWorld()) world_.bullet().removeRigidBody(b.body.get());
    // The body stays out of the world until prepare sees this flag and calls rebuild.
    b.rebuild = true;
}

void RigidbodySync::removeBody(BodyEntry& b) {
    if (b.body && b.body->isInWorld()) world_.bullet().removeRigidBody(b.body.get());
}

btTransform RigidbodySync::poseFromTransform(const Rigidbody& r) const {
    const Transform& t = r.transform();
    return btTransform(toBt(t.rotation()), world_.toSim(t.position()));
}

void RigidbodySync::rebuild(BodyEntry& b) {
    removeBody(b);
    const Rigidbody& r = *b.rigidbody;
    btTransform bodyPose = poseFromTransform(r);
    // Child offsets are relative to the body: with an unrotated body at (10, 0, 0), a collider
    // centred at (10, 2, 0) gets the offset (0, 2, 0).
    btTransform toBody = bodyPose.inverse();
    auto compound = std::make_unique<btCompoundShape>();
    for (std::size_t i = 0; i < b.children.size(); ++i) {
        ColliderEntry& c = *b.children[i];
        btTransform world(toBt(volumeRotation(*c.collider)),
                          world_.toSim(volumeCentre(*c.collider)));
        compound->addChildShape(toBody * world, c.shape.get());
        // The index matches the child's place in the compound, which is how childPose finds its
        // transform.
        c.child = static_cast<int>(i);
    }
    if (b.children.empty()) {
        // A body with only triggers still falls: give it a point-like shape that touches nothing.
        if (!b.placeholder) b.placeholder = std::make_unique<btSphereShape>(0.01f);
        compound->addChildShape(btTransform::getIdentity(), b.placeholder.get());
    }
    btVector3 inertia(0.f, 0.f, 0.f);
    compound->calculateLocalInertia(r.mass(), inertia);
    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(r.mass(), nullptr, compound.get(), inertia);
        b.body = std::make_unique<btRigidBody>(info);
        // Entries are held by unique_ptr, so this address stays valid while the map grows or
        // shrinks.
        b.body->setUserPointer(&b);
        b.body->setUserIndex(static_cast<int>(SimTag::Body));
        // The body never falls asleep, so new forces and velocities act without waking it first.
        b.body->setActivationState(DISABLE_DEACTIVATION);
        b.body->setLinearVelocity(toBt(r.velocity()));
    } else {
        b.body->setCollisionShape(compound.get());
        b.body->setMassProps(r.mass(), inertia);
    }
    // The flag is worked out afresh on each rebuild, because a body that had only the placeholder
    // may have gained solid colliders.
    int flags = b.body->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (b.children.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.body->setCollisionFlags(flags);
    b.compound = std::move(compound);  // the old compound goes only now that nothing uses it
    b.body->setWorldTransform(bodyPose);
    b.body->setInterpolationWorldTransform(bodyPose);
    world_.bullet().addRigidBody(b.body.get());
    // This comes after addRigidBody, which may give the body the world's own gravity;
    // applySettings then puts the right value in place.
    applySettings(b);
    b.writtenVersion = r.transform().version();
    b.rebuild = false;
}

void RigidbodySync::applySettings(BodyEntry& b) {
    const Rigidbody& r = *b.rigidbody;
    btVector3 inertia(0.f, 0.f, 0.f);
    b.compound->calculateLocalInertia(r.mass(), inertia);
    b.body->setMassProps(r.mass(), inertia);
    b.body->setFlags(r.useGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
    // Bullet turns this acceleration into a force using the current mass, so setMassProps has to
    // come first.
    b.body->setGravity(r.useGravity() ? toBt(Physics::gravity()) : btVector3(0.f, 0.f, 0.f));
    // writeBack stores the simulated velocity in the Rigidbody, so a rebuild or a change of mass
    // carries on at the same speed.
    b.body->setLinearVelocity(toBt(r.velocity()));
    b.settingsVersion = r.settingsVersion();
}

void RigidbodySync::prepare() {
    for (auto& [key, ptr] : bodies_) {
        BodyEntry& b = *ptr;
        // A rebuild also records both versions, so the two checks below find nothing more to do
        // for that body.
        if (b.rebuild) rebuild(b);
        const Rigidbody& r = *b.rigidbody;
        if (r.transform().version() != b.writtenVersion) {
            btTransform pose = poseFromTransform(r);
            b.body->setWorldTransform(pose);
            b.body->setInterpolationWorldTransform(pose);
            // The broadphase still holds the box from before the teleport; without this, pairs
            // would be sought at the old place.
            world_.bullet().updateSingleAabb(b.body.get());
            b.writtenVersion = r.transform().version();
        }
        // Global gravity has no part in the settings version, so it is copied again even when the
        // settings are unchanged.
        if (r.settingsVersion() != b.settingsVersion)
            applySettings(b);
        else if (r.useGravity())
            b.body->setGravity(toBt(Physics::gravity()));
    }
}

void RigidbodySync::applyForces() {
    for (Rigidbody* r : ColliderRegistry::rigidbodies()) {
        // Dropping the force keeps it from building up and acting all at once when the body
        // becomes dynamic.
        if (r->isKinematic()) r->pendingForce_ = Vec3{0.f};  // nothing to push
        BodyEntry* b = dynamicBodyFor(*r);
        if (!b || r->pendingForce_ == Vec3{0.f}) continue;
        b->body->applyCentralForce(toBt(r->pendingForce_));
        r->pendingForce_ = Vec3{0.f};
    }
}

void RigidbodySync::writeBack() {
    for (auto& [key, ptr] : bodies_) {
        BodyEntry& b = *ptr;
        Rigidbody& r = *b.rigidbody;
        const btTransform& pose = b.body->getWorldTransform();
        Transform& t = r.transform();
        t.setPosition(world_.toWorld(pose.getOrigin()));
        t.setRotation(toQuat(pose.getRotation()));
        // Read after both setters, so that prepare does not mistake the simulated pose for a
        // teleport.
        b.writtenVersion = t.version();
        r.velocity_ = toVec3(b.body->getLinearVelocity());
    }
}

// Moves the simulation's origin by delta: a body at x = 1005 with a delta of 1000 ends at 5.
// Transforms are not touched, so no teleport is noticed.
void RigidbodySync::shift(const btVector3& delta) {
    for (auto& [key, ptr] : bodies_) {
        if (!ptr->body) continue;
        btTransform pose = ptr->body->getWorldTransform();
        pose.setOrigin(pose.getOrigin() - delta);
        ptr->body->setWorldTransform(pose);
        ptr->body->setInterpolationWorldTransform(pose);
    }
}

btTransform RigidbodySync::childPose(const ColliderEntry& e) const {
    const BodyEntry& b = *e.body;
    // Until the first rebuild there is no compound to ask, so the entry's own pose serves. The
    // entry must be attached to a body.
    if (!b.compound || e.child < 0) return e.pose;
    return b.body->getWorldTransform() * b.compound->getChildTransform(e.child);
}

}  // namespace dl
