#pragma once

// Private to the physics module: Bullet query callbacks that speak in collider entries.
#include <btBulletCollisionCommon.h>

#include <functional>
#include <vector>

#include "engine/physics/internal/ColliderEntry.h"

namespace dl {

using EntryFilter = std::function<bool(const ColliderEntry&)>;

// Every entry touching or near a probe volume, each once with its deepest point.
// Distances are negative when overlapping; Bullet also reports small positive gaps.
struct ContactCollector : btCollisionWorld::ContactResultCallback {
    struct Contact {
        ColliderEntry* entry;
        float distance;
        btVector3 point;   // on the other volume
        btVector3 normal;  // from the other volume towards the probe
    };

    ContactCollector(const btCollisionObject* probe, const btCollisionObject* skip,
                     EntryFilter filter);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0,
                             int index0, const btCollisionObjectWrapper* w1, int part1,
                             int index1) override;

    const btCollisionObject* probe;
    const btCollisionObject* skip;  // the probe's own body, when it is a part of one
    EntryFilter filter;
    std::vector<Contact> contacts;
};

// A swept convex volume: the first entry met, or all of them.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    struct Hit {
        ColliderEntry* entry;
        float fraction;
        btVector3 point;
        btVector3 normal;  // of the surface met, in world space
    };

    SweepCollector(const btCollisionObject* skip, bool all, EntryFilter filter);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override;

    const btCollisionObject* skip;
    bool all;
    EntryFilter filter;
    std::vector<Hit> hits;  // when not all: at most the nearest one
};

}  // namespace dl
