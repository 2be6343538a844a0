#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryCallbacks.h"
#include "engine/physics/RaycastHit.h"

namespace dl {

namespace {

// An endless ray stops here: farther than anything a run can see.
constexpr float kLongestRay = 100000.f;

}  // namespace

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                           float maxDistance, LayerMask mask) {
    float length = glm::length(direction);
    if (!(length > 0.f) || !(maxDistance > 0.f) || !std::isfinite(length)) return false;
    sync();
    float reach = std::min(maxDistance, kLongestRay);
    Vec3 unit = direction / length;
    btVector3 from = toSim(origin);
    btVector3 to = from + toBt(unit * reach);
    RayCollector ray(
        from, to,
        [mask](const ColliderEntry& e) {
            return live(e) && (mask & layerBit(layerOf(e) & (kLayerCount - 1))) != 0;
        },
        [this](const ColliderEntry& e) { return simPose(e); });
    world_->rayTest(from, to, ray);
    if (!ray.entry) return false;
    hit.collider = ray.entry->collider;
    hit.distance = ray.m_closestHitFraction * reach;
    hit.point = origin + unit * hit.distance;
    hit.normal = glm::normalize(toVec3(ray.normal));
    return true;
}

}  // namespace dl
