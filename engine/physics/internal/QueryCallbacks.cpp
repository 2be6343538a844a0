/*
 * Turns raw results of Bullet's contact tests and convex sweeps into records tied to collider
 * entries. Objects are screened before their geometry is measured, and each result is then
 * resolved to an entry and filtered again, since parts of a body can only be told apart by child
 * index. Contacts keep the deepest point per entry, while sweeps keep either the nearest hit or
 * one hit per entry.
 */
#include "engine/physics/internal/QueryCallbacks.h"

#include "engine/physics/internal/PhysicsWorld.h"

namespace dl {

namespace {

const btCollisionObject* objectOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// For a compound shape Bullet passes the child's index in m_triangleIndex. With -1,
// PhysicsWorld::entryOf() finds no entry for a body, while a standalone collider ignores the
// index.
int childIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

// A collider of its own (not a part of a body) that the filter refuses need not be measured
// at all: what it would give is thrown away. Parts of a body are sorted out per part.
bool refusedWhole(const btCollisionObject* o, const EntryFilter& filter) {
    if (o->getUserIndex() != static_cast<int>(SimTag::Collider)) return false;
    return !filter(*static_cast<const ColliderEntry*>(o->getUserPointer()));
}

}  // namespace

ContactCollector::ContactCollector(const btCollisionObject* probe, const btCollisionObject* skip,
                                   EntryFilter filter)
    : probe(probe), skip(skip), filter(std::move(filter)) {}

// The base class test is not called, so Bullet's group and mask bits play no part here.
bool ContactCollector::needsCollision(btBroadphaseProxy* proxy) const {
    const btCollisionObject* o = objectOf(proxy);
    return o != probe && o != skip && !refusedWhole(o, filter);
}

btScalar ContactCollector::addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0,
                                           int, int, const btCollisionObjectWrapper* w1, int, int) {
    // Bullet may hand over the pair in either order; the normal and point below are chosen to
    // suit.
    bool probeFirst = w0->getCollisionObject() == probe;
    const btCollisionObjectWrapper* other = probeFirst ? w1 : w0;
    ColliderEntry* e = PhysicsWorld::entryOf(other->getCollisionObject(), other->m_index);
    if (!e || !filter(*e)) return 0.f;
    // The normal is on the second volume, pointing at the first.
    btVector3 normal = probeFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    btVector3 point = probeFirst ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA();
    float d = cp.getDistance();
    for (auto& c : contacts) {
        if (c.entry != e) continue;
        // A pair can yield several points; the smallest distance, and so the deepest overlap,
        // wins.
        if (d < c.distance) c = {e, d, point, normal};
        return 0.f;
    }
    contacts.push_back({e, d, point, normal});
    return 0.f;
}

SweepCollector::SweepCollector(const btCollisionObject* skip, bool all, EntryFilter filter)
    : skip(skip), all(all), filter(std::move(filter)) {}

bool SweepCollector::needsCollision(btBroadphaseProxy* proxy) const {
    const btCollisionObject* o = objectOf(proxy);
    return o != skip && !refusedWhole(o, filter);
}

btScalar SweepCollector::addSingleResult(btCollisionWorld::LocalConvexResult& r, bool inWorld) {
    ColliderEntry* e =
        PhysicsWorld::entryOf(r.m_hitCollisionObject, childIndex(r.m_localShapeInfo));
    // Returning the current fraction leaves the sweep's reach unchanged, so a refused hit cannot
    // hide one behind it.
    if (!e || !filter(*e)) return m_closestHitFraction;
    btVector3 normal =
        inWorld ? r.m_hitNormalLocal
                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    Hit hit{e, r.m_hitFraction, r.m_hitPointLocal, normal};
    if (all) {
        // The first hit reported for an entry stays, even if a later one is nearer.
        for (const auto& h : hits)
            if (h.entry == e) return m_closestHitFraction;
        hits.push_back(hit);
        return m_closestHitFraction;
    }
    if (!hits.empty() && hits.front().fraction <= r.m_hitFraction) return m_closestHitFraction;
    hits.assign(1, hit);
    // Lowering this lets Bullet discard anything farther away.
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
}

}  // namespace dl
