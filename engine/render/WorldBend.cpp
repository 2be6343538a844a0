#include "engine/render/WorldBend.h"

#include <algorithm>

#include "engine/render/ShaderGlobals.h"

namespace dl {

WorldBend::WorldBend(const Vec3& cameraPosition, const Vec3& cameraForward, const Vec4& offset)
    : eye_(cameraPosition),
      forward_(glm::normalize(cameraForward)),
      bend_(Vec2(offset.x, offset.y) * kStrength) {}

WorldBend WorldBend::fromGlobals(const Vec3& cameraPosition, const Vec3& cameraForward) {
    return {cameraPosition, cameraForward, ShaderGlobals::getGlobalVector(kGlobalName)};
}

Vec3 WorldBend::displacement(const Vec3& p) const {
    float ahead = std::max(0.f, glm::dot(p - eye_, forward_));
    float s = ahead * ahead;
    return {bend_.x * s, bend_.y * s, 0.f};
}

Bounds WorldBend::apply(const Bounds& box) const {
    if (straight()) return box;
    // The push grows monotonically with the distance ahead, so the nearest and farthest
    // points of the box along the view bound it.
    float centre = glm::dot(box.center - eye_, forward_);
    float reach = glm::dot(glm::abs(forward_), box.extents);
    float nearAhead = std::max(0.f, centre - reach);
    float farAhead = std::max(0.f, centre + reach);
    Vec2 lo = bend_ * (nearAhead * nearAhead);
    Vec2 hi = bend_ * (farAhead * farAhead);
    Vec3 min = box.min() + Vec3(std::min(lo.x, hi.x), std::min(lo.y, hi.y), 0.f);
    Vec3 max = box.max() + Vec3(std::max(lo.x, hi.x), std::max(lo.y, hi.y), 0.f);
    return Bounds::fromMinMax(min, max);
}

}  // namespace dl
