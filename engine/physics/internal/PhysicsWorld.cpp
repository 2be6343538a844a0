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

}  // namespace

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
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
    world_->removeCollisionObject(e.object.get());
    e.object.reset();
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
    world_->setGravity(toBt(Physics::gravity()));
    bodies_->applyForces();
    if (dt > 0.f) world_->stepSimulation(dt, 0);
    if (bodies_->count() > 0) {
        bodies_->writeBack();
        sync();  // what moves with the bodies
    }
    contacts_->update();
    settleResting();
}

}  // namespace dl
