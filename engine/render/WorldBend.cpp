#include "engine/render/WorldBend.h"

#include <algorithm>

#include "engine/render/ShaderGlobals.h"

namespace dl {

namespace {

// The camera's facing along the ground; straight along the track for a camera looking
// straight down or up.
Vec3 level(const Vec3& forward) {
    const Vec3 flat{forward.x, 0.f, forward.z};
    const float length = glm::length(flat);
    return length > 1e-4f ? flat / length : Vec3(0.f, 0.f, 1.f);
}

}  // namespace

WorldBend::WorldBend(const Vec3& cameraPosition, const Vec3& cameraForward, const Vec4& offset)
    : eye_(cameraPosition),
      forward_(level(cameraForward)),
      bend_(Vec2(offset.x, offset.y) * kStrength) {}

float WorldBend::sidewaysGrowth(float ahead) {
    return ahead < kSquareReach ? ahead * ahead : kSquareReach * (2.f * ahead - kSquareReach);
}

WorldBend WorldBend::fromGlobals(const Vec3& cameraPosition, const Vec3& cameraForward) {
    return {cameraPosition, cameraForward, ShaderGlobals::getGlobalVector(kGlobalName)};
}

Vec3 WorldBend::displacement(const Vec3& p) const {
    float ahead = std::max(0.f, glm::dot(p - eye_, forward_));
    return {bend_.x * sidewaysGrowth(ahead), bend_.y * ahead * ahead, 0.f};
}

Bounds WorldBend::apply(const Bounds& box) const {
    if (straight()) return box;
    // The push grows monotonically with the distance ahead, so the nearest and farthest
    // points of the box along the view bound it.
    float centre = glm::dot(box.center - eye_, forward_);
    float reach = glm::dot(glm::abs(forward_), box.extents);
    float nearAhead = std::max(0.f, centre - reach);
    float farAhead = std::max(0.f, centre + reach);
    Vec2 lo = bend_ * Vec2(sidewaysGrowth(nearAhead), nearAhead * nearAhead);
    Vec2 hi = bend_ * Vec2(sidewaysGrowth(farAhead), farAhead * farAhead);
    Vec3 min = box.min() + Vec3(std::min(lo.x, hi.x), std::min(lo.y, hi.y), 0.f);
    Vec3 max = box.max() + Vec3(std::max(lo.x, hi.x), std::max(lo.y, hi.y), 0.f);
    return Bounds::fromMinMax(min, max);
}

}  // namespace dl
