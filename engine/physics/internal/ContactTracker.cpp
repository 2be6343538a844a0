/*
 * Finds the pairs of colliders that touch in a step and hands them to the notices. An update
 * queries Bullet around each active collider, sweeps its path since the last step, merges the
 * pairs noted during controller moves and carries over those whose sides both rest. The result, in
 * key order, becomes the previous set, which the next update needs for the touch tolerance and the
 * resting pairs. Pairs noted between updates wait in their own list until the next one.
 */
#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>

#include "engine/core/Dispatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/ColliderShapes.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/QueryCallbacks.h"

namespace dl {

namespace {

// Solid pairs touch at a distance up to this; resting bodies hover around zero.
constexpr float kTouchTolerance = 0.005f;

// Colliders with the same owner are parts of one thing and do not meet. A body outranks a
// controller, and a collider with neither belongs to its own object, so two bodiless colliders on
// one object do not meet either.
const void* ownerOf(const ColliderEntry& e) {
    if (e.rigidbody) return e.rigidbody;
    if (e.controller) return e.controller;
    return &e.collider->object();
}

}  // namespace

ContactTracker::ContactTracker(PhysicsWorld& world) : world_(world), notices_(world) {}

ContactTracker::Pairs::iterator ContactTracker::find(Pairs& pairs, const Key& key) {
    return std::lower_bound(pairs.begin(), pairs.end(), key,
                            [](const auto& entry, const Key& k) { return entry.first < k; });
}

bool ContactTracker::has(const Pairs& pairs, const Key& key) {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                               [](const auto& entry, const Key& k) { return entry.first < k; });
    return it != pairs.end() && it->first == key;
}

// Inserting at the lower bound keeps the list sorted, which the binary searches depend on. The
// returned reference lasts only until the next insertion into the same list.
ContactTracker::Pair& ContactTracker::at(Pairs& pairs, const Key& key) {
    auto it = find(pairs, key);
    if (it == pairs.end() || it->first != key) it = pairs.insert(it, {key, Pair{}});
    return it->second;
}

bool ContactTracker::watched(const ColliderEntry& a, const ColliderEntry& b) {
    if (&a == &b || ownerOf(a) == ownerOf(b)) return false;
    if (!PhysicsWorld::live(a) || !PhysicsWorld::live(b)) return false;
    if (!PhysicsWorld::layersMeet(a, b)) return false;
    if (a.trigger && b.trigger) return a.bodyBacked() || b.bodyBacked();
    // A trigger moved by its transform alone is not active, so it does not meet a resting wall; a
    // moving solid does meet a resting trigger.
    if (a.trigger || b.trigger) return a.active() || b.active();
    // Solids: a controller reports its touches as controller hits instead.
    if (a.isController() || b.isController()) return false;
    return a.active() || b.active();
}

void ContactTracker::noteSwept(ColliderEntry& mover, ColliderEntry& other, const btVector3& point) {
    if (!watched(mover, other)) return;
    record(swept_, mover, other, point);
}

void ContactTracker::add(ColliderEntry& x, ColliderEntry& y, const btVector3& point,
                         const btVector3& normalToX) {
    Pair& p = record(current_, x, y, point);
    // The stored normal points towards the lower serial. If x has serial 9 and y has 4, y becomes
    // a, so the normal towards x is negated.
    p.normal = x.serial < y.serial ? normalToX : -normalToX;
}

// A pair is kept once, the lower serial first, whichever of the two colliders reported it.
ContactTracker::Pair& ContactTracker::record(Pairs& pairs, ColliderEntry& x, ColliderEntry& y,
                                             const btVector3& point) {
    bool first = x.serial < y.serial;
    Key key = first ? Key{x.serial, y.serial} : Key{y.serial, x.serial};
    Pair& p = at(pairs, key);
    p.a = first ? x.ref : y.ref;
    p.b = first ? y.ref : x.ref;
    p.trigger = x.trigger || y.trigger;
    p.point = point;
    return p;
}

void ContactTracker::gather(ColliderEntry& e) {
    btCollisionObject scratch;
    const btCollisionObject* probe = e.object.get();
    const btCollisionObject* skip = nullptr;
    // A part of a compound body has no object of its own. A temporary one with just this
    // collider's shape and pose stands in, and the body is passed as the one to skip because the
    // probe lies inside it.
    if (!probe) {
        scratch.setCollisionShape(e.shape.get());
        scratch.setWorldTransform(world_.simPose(e));
        probe = &scratch;
        skip = e.body ? e.body->body.get() : nullptr;
    }
    ContactCollector hits(probe, skip, [&](const ColliderEntry& o) { return watched(e, o); });
    // Far resting colliders are out of Bullet's world, so they must be brought in before the test
    // can find them.
    world_.reachObject(*probe);
    world_.bullet().contactTest(const_cast<btCollisionObject*>(probe), hits);
    for (const auto& c : hits.contacts) {
        Key key = e.serial < c.entry->serial ? Key{e.serial, c.entry->serial}
                                             : Key{c.entry->serial, e.serial};
        // A solid pair starts touching at zero distance but keeps touching up to the tolerance: a
        // gap of 0.003 holds an old contact and does not begin a new one. Without this, a resting
        // body's jitter would send repeated enters.
        bool touching = c.entry->trigger || e.trigger
                            ? c.distance <= 0.f
                            : c.distance <= (has(previous_, key) ? kTouchTolerance : 0.f);
        if (touching) add(e, *c.entry, c.point, c.normal);
    }
}

void ContactTracker::gatherSwept(ColliderEntry& e) {
    Vec3 now = volumeCentre(*e.collider);
    Vec3 before = e.stepStart;
    bool had = e.hasStepStart;
    // Stored before the early return, so a collider seen for the first time has a start for its
    // next step.
    e.stepStart = now;
    e.hasStepStart = true;
    // A controller sweeps its own moves; a resting collider has nothing to sweep.
    if (!had || e.isController() || now == before) return;
    auto* convex = static_cast<btConvexShape*>(e.shape.get());
    btTransform end = world_.simPose(e);
    // The start takes the end's rotation, so only the shift is swept, not any turning in between.
    btTransform start(end.getBasis(), world_.toSim(before));
    SweepCollector sweep(e.body ? e.body->body.get() : e.object.get(), true,
                         [&](const ColliderEntry& o) { return &o != &e && watched(e, o); });
    world_.reachSweep(*convex, start, end);
    world_.bullet().convexSweepTest(convex, start, end, sweep, 0.f);
    for (const auto& h : sweep.hits) add(e, *h.entry, h.point, h.normal);
}

void ContactTracker::keepResting() {
    // Nobody looked at a pair whose two sides both rest now; as neither has moved, it still
    // touches as it did (a weapon come to rest against a wall does not leave it).
    for (const auto& [key, pair] : previous_) {
        if (has(current_, key)) continue;
        Collider* a = pair.a.get();
        Collider* b = pair.b.get();
        if (!a || !b) continue;
        ColliderEntry* ea = world_.entryFor(*a);
        ColliderEntry* eb = world_.entryFor(*b);
        // If either side is active, its own search decides, and a pair it did not find ends here.
        if (ea && eb && !ea->active() && !eb->active() && PhysicsWorld::live(*ea) &&
            PhysicsWorld::live(*eb) && PhysicsWorld::layersMeet(*ea, *eb))
            at(current_, key) = pair;
    }
}

void ContactTracker::update() {
    current_.clear();
    for (ColliderEntry* e : world_.awake())
        if (PhysicsWorld::live(*e) && e->active()) {
            gather(*e);
            gatherSwept(*e);
        }
    // A pair the search already found keeps its point and normal; one known only from a
    // controller's sweep has a zero normal.
    for (auto& [key, pair] : swept_)
        if (!has(current_, key)) at(current_, key) = pair;
    swept_.clear();
    keepResting();
    pairs_.clear();
    for (const auto& [key, pair] : current_) pairs_.push_back(pair);
    std::swap(previous_, current_);
    current_.clear();
    // Sent last, when the lists are settled: a controller moved by a handler adds its swept pairs
    // for the next update.
    notices_.update(pairs_);
}

}  // namespace dl
