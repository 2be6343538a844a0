#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/ColliderShapes.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/RayIntersect.h"

namespace dl {

namespace {

// An endless ray stops here: farther than anything a run can see.
constexpr float kLongestRay = 100000.f;
constexpr float kOnSurface = 1e-3f;

// Bullet's broadphase finds the bounds along the ray; the volumes are then tested exactly.
struct RayCandidates : btBroadphaseRayCallback {
    RayCandidates(const btVector3& from, const btVector3& to) {
        btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0.f ? BT_LARGE_FLOAT : 1.f / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.f;
        }
        m_lambda_max = dir.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    std::vector<const btCollisionObject*> objects;
};

// A ray that starts inside a volume does not hit it; nor does one that starts on its
// surface and points away (a ground probe from a runner's feet, on its capsule's bottom).
// One that starts on a surface and points in hits it at distance 0.
bool startsInside(const ColliderEntry& e, const btTransform& pose, const btVector3& from,
                  const btVector3& dir) {
    if (containsPoint(e, pose, from, -kOnSurface)) return true;
    if (!containsPoint(e, pose, from, kOnSurface)) return false;
    return !containsPoint(e, pose, from + dir * (2.f * kOnSurface));
}

}  // namespace

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                           float maxDistance, LayerMask mask) {
    float length = glm::length(direction);
    bool finiteOrigin =
        std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(origin.z);
    if (!(length > 0.f) || !(maxDistance > 0.f) || !std::isfinite(length) || !finiteOrigin)
        return false;
    sync();
    float span = std::min(maxDistance, kLongestRay);
    Vec3 unit = direction / length;
    btVector3 from = toSim(origin);
    btVector3 dir = toBt(unit);
    btVector3 to = from + dir * span;
    btVector3 lo = from, hi = from;
    lo.setMin(to);
    hi.setMax(to);
    reach(lo, hi);
    RayCandidates candidates(from, to);
    world_->getBroadphase()->rayTest(from, to, candidates);

    const ColliderEntry* best = nullptr;
    float nearest = span;
    btVector3 bestNormal(0.f, 0.f, 0.f);
    auto test = [&](const ColliderEntry& e) {
        if (!live(e) || (mask & layerBit(layerOf(e) & (kLayerCount - 1))) == 0) return;
        btTransform pose = simPose(e);
        if (startsInside(e, pose, from, dir)) return;
        float t;
        btVector3 n;
        if (!intersectRay(e, pose, from, dir, nearest, t, n)) return;
        // Equal distances go to the earlier-made collider, whatever order Bullet lists them in.
        if (best && t == nearest && best->serial < e.serial) return;
        best = &e, nearest = t, bestNormal = n;
    };
    for (const btCollisionObject* o : candidates.objects) {
        if (ColliderEntry* e = entryOf(o, -1)) {
            test(*e);
            continue;
        }
        if (o->getUserIndex() != static_cast<int>(SimTag::Body)) continue;
        for (ColliderEntry* child : static_cast<const BodyEntry*>(o->getUserPointer())->children)
            test(*child);
    }
    if (!best) return false;
    hit.collider = best->collider;
    hit.distance = nearest;
    hit.point = origin + unit * nearest;
    hit.normal = toVec3(bestNormal);
    return true;
}

}  // namespace dl
