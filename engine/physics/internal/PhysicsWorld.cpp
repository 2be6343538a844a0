#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/ColliderRegistry.h"
#include "engine/physics/internal/ColliderShapes.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/RigidbodySync.h"

namespace dl {

namespace {

// The simulation's origin follows the first controller in steps of this many units, so
// Bullet's single-precision numbers stay small however far a run goes.
constexpr float kRebaseStep = 1000.f;
// A plain collider moved by its transform looks for contacts until it has rested this many
// steps (one second): a thrown weapon keeps looking, an obstacle placed once soon rests.
constexpr std::uint64_t kRestSteps = 50;
// Far colliders (see PhysicsWorld::reach): the reach extends this far on each axis beyond
// every collider that looks for contacts itself, and is looked at again once one of them has
// come within kReach - kReachSlack of its edge. A step's own queries around the runner and a
// thrown weapon then stay well inside it.
constexpr float kReach = 150.f;
constexpr float kReachSlack = 20.f;
// Queries closer than this to the reach's edge bring back what lies beyond, and far boxes are
// grown by it over Bullet's contact threshold: rounding never decides what a query meets.
constexpr float kReachMargin = 1.f;

const ColliderEntry* colliderEntry(const btCollisionObject* o) {
    if (o->getUserIndex() != static_cast<int>(SimTag::Collider)) return nullptr;
    return static_cast<const ColliderEntry*>(o->getUserPointer());
}

bool isSimulatedBody(const btCollisionObject* o) {
    return o->getUserIndex() == static_cast<int>(SimTag::Body);
}

// Bullet's own pair list serves the rigid bodies only: a body against solids it may touch.
// Triggers and everything else are found by the contact tracker's queries.
struct BodyPairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (!isSimulatedBody(a) && !isSimulatedBody(b)) return false;
        for (const btCollisionObject* o : {a, b}) {
            const ColliderEntry* e = colliderEntry(o);
            if (e && e->trigger) return false;
        }
        const ColliderEntry* ea = colliderEntry(a);
        const ColliderEntry* eb = colliderEntry(b);
        if (ea && eb) return PhysicsWorld::layersMeet(*ea, *eb);
        return true;
    }
};

int flagsFor(const ColliderEntry& e) {
    int flags =
        e.active() ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    return flags;
}

// Bounds are kept current here as things move, so Bullet need not recompute the bounds of
// resting objects every step: it skips the ones it believes asleep.
void setActivation(btCollisionObject& o, const ColliderEntry& e) {
    int state = e.active() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING;
    if (o.getActivationState() != state) o.forceActivationState(state);
}

// Bullet's default pools hold 4096 contact manifolds and 4096 pair algorithms (about 4 MB,
// every page of it touched when a scene opens). A run has a handful of bodies and asks for a
// few algorithms at a time; should more be wanted, Bullet takes them from the heap.
btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(poolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      pairFilter_(std::make_unique<BodyPairFilter>()) {
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get());
    world_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
    // Bounds are refreshed as objects move; resting ones need no work per step.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(toBt(Physics::gravity()));
    bodies_ = std::make_unique<RigidbodySync>(*this);
    contacts_ = std::make_unique<ContactTracker>(*this);
}

PhysicsWorld::~PhysicsWorld() {
    contacts_.reset();
    for (auto& [serial, e] : entries_) removeStandalone(*e);
    bodies_.reset();
    world_.reset();
}

std::size_t PhysicsWorld::colliderCount() const {
    std::size_t n = 0;
    for (const auto& [serial, e] : entries_) n += e->dead ? 0 : 1;
    return n;
}

ColliderEntry* PhysicsWorld::entryOf(const btCollisionObject* o, int child) {
    if (!o) return nullptr;
    if (o->getUserIndex() == static_cast<int>(SimTag::Collider))
        return static_cast<ColliderEntry*>(o->getUserPointer());
    if (!isSimulatedBody(o)) return nullptr;
    auto* body = static_cast<BodyEntry*>(o->getUserPointer());
    if (child < 0 || child >= static_cast<int>(body->children.size())) return nullptr;
    return body->children[static_cast<std::size_t>(child)];
}

ColliderEntry* PhysicsWorld::entryFor(const Collider& c) {
    auto it = entries_.find(c.serial());
    return it == entries_.end() || it->second->dead ? nullptr : it->second.get();
}

bool PhysicsWorld::live(const ColliderEntry& e) {
    return !e.dead && e.collider->isActiveAndEnabled() && !e.collider->isDestroying();
}

int PhysicsWorld::layerOf(const ColliderEntry& e) {
    return e.collider->object().layer();
}

bool PhysicsWorld::layersMeet(const ColliderEntry& a, const ColliderEntry& b) {
    return Physics::layersCollide(layerOf(a), layerOf(b));
}

btTransform PhysicsWorld::simPose(const ColliderEntry& e) const {
    return e.body ? bodies_->childPose(e) : e.pose;
}

void PhysicsWorld::sync() {
    bool structure = ColliderRegistry::structure() != seenStructure_;
    if (structure) {
        seenStructure_ = ColliderRegistry::structure();
        bodies_->reconcile();
    }
    const bool reconciled = structure || ColliderRegistry::membership() != seenMembership_;
    if (reconciled) reconcile();
    const std::vector<Transform*> changed = Transform::takeChanged();
    if (everythingDue(structure, reconciled))
        for (ColliderEntry* e : order_) refresh(*e, structure);
    else
        refreshChanged(changed);
    bodies_->prepare();
    originMoved_ = false;
}

// A destruction asked for, a resize or a new origin may concern any entry: each entry is
// looked at, as it is when colliders come and go.
bool PhysicsWorld::everythingDue(bool structure, bool reconciled) {
    const std::uint64_t requests =
        Engine::exists() ? Engine::current().world().destroyRequests() : seenDestroyRequests_ + 1;
    const bool due = structure || reconciled || originMoved_ ||
                     ColliderRegistry::shapes() != seenShapes_ || requests != seenDestroyRequests_;
    seenShapes_ = ColliderRegistry::shapes();
    seenDestroyRequests_ = requests;
    return due;
}

// Every other entry would find nothing to do: same transform version, shape, parent and
// state. The ones looked at go in registration order, as in the full walk, so Bullet sees
// the same changes in the same order.
void PhysicsWorld::refreshChanged(const std::vector<Transform*>& changed) {
    due_.assign(awake_.begin(), awake_.end());
    for (const Transform* t : changed) {
        auto [from, to] = byTransform_.equal_range(t);
        for (auto it = from; it != to; ++it)
            if (!it->second->awake) due_.push_back(it->second);
    }
    std::sort(due_.begin(), due_.end(),
              [](const ColliderEntry* a, const ColliderEntry* b) { return a->serial < b->serial; });
    for (ColliderEntry* e : due_) refresh(*e, false);
}

void PhysicsWorld::reconcile() {
    seenMembership_ = ColliderRegistry::membership();
    // Both lists run in serial order (the registry keeps registration order), so one merged
    // walk finds what came and what went.
    const std::vector<Collider*>& registered = ColliderRegistry::colliders();
    std::size_t next = 0;
    std::vector<ColliderEntry*> order;
    order.reserve(registered.size());
    auto gone = [this](ColliderEntry& e) {
        // Unregistered: the collider may not exist any more, so only Bullet's side is touched.
        if (e.body) bodies_->detach(e);
        removeStandalone(e);
        if (e.awake) std::erase(awake_, &e);
        auto [from, to] = byTransform_.equal_range(e.transform);
        for (auto it = from; it != to; ++it)
            if (it->second == &e) {
                byTransform_.erase(it);
                break;
            }
        entries_.erase(e.serial);
    };
    for (Collider* c : registered) {
        while (next < order_.size() && order_[next]->serial < c->serial()) gone(*order_[next++]);
        if (next < order_.size() && order_[next]->serial == c->serial()) {
            order.push_back(order_[next++]);
            continue;
        }
        auto entry = std::make_unique<ColliderEntry>();
        entry->collider = c;
        entry->ref = c;
        entry->serial = c->serial();
        entry->kind = c->kind();
        entry->transform = &c->transform();
        c->transform().watchChanges();
        byTransform_.emplace(entry->transform, entry.get());
        order.push_back(entry.get());
        entries_.emplace(c->serial(), std::move(entry));
    }
    while (next < order_.size()) gone(*order_[next++]);
    order_ = std::move(order);
}

void PhysicsWorld::refresh(ColliderEntry& e, bool structure) {
    if (e.dead) return;
    if (!live(e)) {
        retire(e);
        return;
    }
    const Transform& t = *e.transform;
    bool moved = t.version() != e.transformVersion;
    bool shapeDirty = e.collider->shapeVersion() != e.shapeVersion;
    if (moved) shapeDirty |= noteMotion(e);
    bool outside = !e.object && !e.body;
    if (structure || shapeDirty || outside || t.parent() != e.parent)
        moved |= reattach(e, shapeDirty || outside);
    if (moved || originMoved_) place(e);
    noteAwake(e);
}

void PhysicsWorld::noteAwake(ColliderEntry& e) {
    const bool wanted = e.moving || e.bodyBacked();
    if (wanted && e.far) bringNear(e);
    if (wanted == e.awake) return;
    e.awake = wanted;
    if (!wanted) {
        std::erase(awake_, &e);
        return;
    }
    auto at = std::upper_bound(
        awake_.begin(), awake_.end(), &e,
        [](const ColliderEntry* a, const ColliderEntry* b) { return a->serial < b->serial; });
    awake_.insert(at, &e);
}

bool PhysicsWorld::noteMotion(ColliderEntry& e) {
    const Transform& t = *e.transform;
    // Made in place and never moved since, a plain collider rests; one moved is moving
    // until it has rested for a while.
    if (e.transformVersion != 0 && !e.bodyBacked()) {
        e.moving = true;
        e.movedAtStep = steps_;
    }
    e.transformVersion = t.version();
    Vec3 scale = glm::abs(t.lossyScale());
    bool rescaled = scale != e.scale;
    e.scale = scale;
    return rescaled;
}

bool PhysicsWorld::reattach(ColliderEntry& e, bool rebuild) {
    e.parent = e.transform->parent();
    e.rigidbody = e.collider->attachedRigidbody();
    e.controller = e.collider->attachedController();
    bool trigger = e.collider->isTrigger();
    BodyEntry* body = (!trigger && !e.isController() && e.rigidbody)
                          ? bodies_->dynamicBodyFor(*e.rigidbody)
                          : nullptr;
    if (!rebuild && body == e.body) return false;
    if (e.body) bodies_->detach(e);
    removeStandalone(e);
    e.trigger = trigger;
    if (rebuild || !e.shape) rebuildShape(e);
    if (body)
        bodies_->attach(e, *body);
    else
        addStandalone(e);
    return true;
}

void PhysicsWorld::rebuildShape(ColliderEntry& e) {
    e.shape = makeShape(*e.collider, e.scale, e.measures);
    e.shapeVersion = e.collider->shapeVersion();
}

void PhysicsWorld::place(ColliderEntry& e) {
    e.pose = btTransform(toBt(volumeRotation(*e.collider)), toSim(volumeCentre(*e.collider)));
    if (!e.object) return;
    e.object->setWorldTransform(e.pose);
    e.object->setCollisionFlags(flagsFor(e));
    setActivation(*e.object, e);
    if (e.far)
        boxOf(e, e.farLo, e.farHi);
    else
        world_->updateSingleAabb(e.object.get());
}

void PhysicsWorld::addStandalone(ColliderEntry& e) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(e.shape.get());
    o->setUserPointer(&e);
    o->setUserIndex(static_cast<int>(SimTag::Collider));
    o->setCollisionFlags(flagsFor(e));
    setActivation(*o, e);
    e.pose = btTransform(toBt(volumeRotation(*e.collider)), toSim(volumeCentre(*e.collider)));
    o->setWorldTransform(e.pose);
    world_->addCollisionObject(o.get());
    e.object = std::move(o);
}

void PhysicsWorld::removeStandalone(ColliderEntry& e) {
    if (!e.object) return;
    if (e.far) {
        std::erase(far_, &e);
        e.far = false;
    } else {
        world_->removeCollisionObject(e.object.get());
    }
    e.object.reset();
}

void PhysicsWorld::boxOf(const ColliderEntry& e, btVector3& lo, btVector3& hi) const {
    e.shape->getAabb(e.pose, lo, hi);
    const btVector3 grow(kReachMargin, kReachMargin, kReachMargin);
    lo -= grow;
    hi += grow;
}

void PhysicsWorld::putFar(ColliderEntry& e) {
    world_->removeCollisionObject(e.object.get());
    e.far = true;
    boxOf(e, e.farLo, e.farHi);
    auto at = std::upper_bound(
        far_.begin(), far_.end(), &e,
        [](const ColliderEntry* a, const ColliderEntry* b) { return a->serial < b->serial; });
    far_.insert(at, &e);
}

void PhysicsWorld::bringNear(ColliderEntry& e) {
    std::erase(far_, &e);
    e.far = false;
    world_->addCollisionObject(e.object.get());
    world_->updateSingleAabb(e.object.get());
}

void PhysicsWorld::bringAllNear() {
    const std::vector<ColliderEntry*> all = far_;
    for (ColliderEntry* e : all) bringNear(*e);
    reachKnown_ = false;
}

namespace {

bool overlaps(const btVector3& lo, const btVector3& hi, const btVector3& lo2,
              const btVector3& hi2) {
    return lo.x() <= hi2.x() && lo2.x() <= hi.x() && lo.y() <= hi2.y() && lo2.y() <= hi.y() &&
           lo.z() <= hi2.z() && lo2.z() <= hi.z();
}

// Box [lo, hi] lies within box [lo2, hi2].
bool inside(const btVector3& lo, const btVector3& hi, const btVector3& lo2,
            const btVector3& hi2) {
    return lo.x() >= lo2.x() && lo.y() >= lo2.y() && lo.z() >= lo2.z() && hi.x() <= hi2.x() &&
           hi.y() <= hi2.y() && hi.z() <= hi2.z();
}

}  // namespace

void PhysicsWorld::reach(const btVector3& lo, const btVector3& hi) {
    if (far_.empty()) return;
    const btVector3 margin(kReachMargin, kReachMargin, kReachMargin);
    if (inside(lo, hi, reachLo_ + margin, reachHi_ - margin)) return;
    std::vector<ColliderEntry*> met;
    for (ColliderEntry* e : far_)
        if (overlaps(lo, hi, e->farLo, e->farHi)) met.push_back(e);
    for (ColliderEntry* e : met) bringNear(*e);
}

void PhysicsWorld::reachSweep(const btCollisionShape& shape, const btTransform& from,
                              const btTransform& to) {
    if (far_.empty()) return;
    btVector3 lo, hi, lo2, hi2;
    shape.getAabb(from, lo, hi);
    shape.getAabb(to, lo2, hi2);
    lo.setMin(lo2);
    hi.setMax(hi2);
    reach(lo, hi);
}

void PhysicsWorld::reachObject(const btCollisionObject& o) {
    if (far_.empty()) return;
    btVector3 lo, hi;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
    reach(lo, hi);
}

void PhysicsWorld::reachBodies(float dt) {
    if (far_.empty()) return;
    bodies_->forEachBody([&](const btRigidBody& b) {
        btVector3 lo, hi;
        b.getCollisionShape()->getAabb(b.getWorldTransform(), lo, hi);
        const float travel = b.getLinearVelocity().length() * dt + kReachMargin;
        const btVector3 grow(travel, travel, travel);
        reach(lo - grow, hi + grow);
    });
}

// Only resting plain colliders go far: anything that moves, or moves with a body or a
// controller, stays in the world (and one that starts to move comes back, see noteAwake).
void PhysicsWorld::keepReach() {
    bool any = false;
    btVector3 lo(0.f, 0.f, 0.f), hi(0.f, 0.f, 0.f);
    for (const ColliderEntry* e : awake_) {
        if (!e->active() || !e->ref || !live(*e)) continue;
        const btVector3 at = toSim(e->transform->position());
        if (!any) lo = hi = at;
        lo.setMin(at);
        hi.setMax(at);
        any = true;
    }
    if (!any) {
        bringAllNear();
        return;
    }
    const float keep = kReach - kReachSlack;
    if (reachKnown_ && inside(lo - btVector3(keep, keep, keep), hi + btVector3(keep, keep, keep),
                              reachLo_, reachHi_))
        return;
    reachLo_ = lo - btVector3(kReach, kReach, kReach);
    reachHi_ = hi + btVector3(kReach, kReach, kReach);
    reachKnown_ = true;
    const btVector3 a = reachLo_, b = reachHi_;
    for (ColliderEntry* e : order_) {
        if (e->far) {
            if (overlaps(e->farLo, e->farHi, a, b)) bringNear(*e);
            continue;
        }
        if (e->dead || !e->object || e->body || e->awake || !live(*e)) continue;
        btVector3 lo, hi;
        boxOf(*e, lo, hi);
        if (!overlaps(lo, hi, a, b)) putFar(*e);
    }
}

void PhysicsWorld::retire(ColliderEntry& e) {
    if (e.body) bodies_->detach(e);
    removeStandalone(e);
    e.dead = true;
}

void PhysicsWorld::rebase() {
    const CharacterController* focus = nullptr;
    // Rebasing comes before the sync that drops the entries of destroyed colliders (a scene
    // just left), so an entry is trusted only while its collider still exists.
    for (const ColliderEntry* e : awake_)
        if (e->isController() && e->ref && live(*e)) {
            focus = static_cast<const CharacterController*>(e->collider);
            break;
        }
    if (!focus) return;
    Vec3 p = focus->transform().position();
    Vec3 offset = p - origin_;
    if (std::abs(offset.x) < kRebaseStep && std::abs(offset.y) < kRebaseStep &&
        std::abs(offset.z) < kRebaseStep)
        return;
    Vec3 next = glm::round(p / kRebaseStep) * kRebaseStep;
    bodies_->shift(toBt(next - origin_));
    reachLo_ -= toBt(next - origin_);  // the same place in the new coordinates
    reachHi_ -= toBt(next - origin_);
    origin_ = next;
    originMoved_ = true;
}

void PhysicsWorld::settleResting() {
    std::vector<ColliderEntry*> settled;
    for (ColliderEntry* e : awake_) {
        if (!e->moving || steps_ - e->movedAtStep < kRestSteps) continue;
        e->moving = false;
        if (e->object) place(*e);
        settled.push_back(e);
    }
    for (ColliderEntry* e : settled) noteAwake(*e);
}

void PhysicsWorld::step(float dt) {
    ++steps_;
    rebase();
    sync();
    keepReach();
    world_->setGravity(toBt(Physics::gravity()));
    bodies_->applyForces();
    if (bodies_->count() > 0) reachBodies(dt);
    if (dt > 0.f) world_->stepSimulation(dt, 0);
    if (bodies_->count() > 0) {
        bodies_->writeBack();
        sync();  // what moves with the bodies
    }
    contacts_->update();
    settleResting();
}

}  // namespace dl
