#include "engine/render/Frustum.h"

#include <cmath>

namespace dl {

Frustum::Frustum(const Mat4& m) {
    // Rows of the matrix combine into the planes (clip-space tests -w <= x, y, z <= w).
    auto row = [&](int r) { return Vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    const Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (Vec4& p : planes_) {
        float length = glm::length(Vec3(p));
        if (length > 0.f) p /= length;
    }
}

bool Frustum::intersects(const Bounds& box) const {
    for (const Vec4& p : planes_) {
        Vec3 n(p);
        float reach = glm::dot(glm::abs(n), box.extents);
        if (glm::dot(n, box.center) + p.w + reach < 0.f) return false;
    }
    return true;
}

namespace {

// How far out of (negative) or into a plane the whole box is, and what rounding could move.
struct Reach {
    float side, reach, margin;
};

Reach against(const Vec4& p, const Bounds& box) {
    const Vec3 n(p);
    const float reach = glm::dot(glm::abs(n), box.extents);
    const float side = glm::dot(n, box.center) + p.w;
    return {side, reach, 1e-3f + 1e-4f * (std::abs(side) + reach + std::abs(p.w))};
}

}  // namespace

bool Frustum::clearlyExcludes(const Bounds& box) const {
    // Any plane will do; most boxes that are out lie beyond the far plane (the track far
    // ahead) or behind the near one, so those are asked first.
    for (int i : {5, 4, 0, 1, 2, 3}) {
        const Reach r = against(planes_[std::size_t(i)], box);
        if (r.side + r.reach < -r.margin) return true;
    }
    return false;
}

bool Frustum::clearlyContains(const Bounds& box) const {
    for (const Vec4& p : planes_) {
        const Reach r = against(p, box);
        if (r.side - r.reach <= r.margin) return false;
    }
    return true;
}

bool Frustum::contains(const Vec3& point) const {
    for (const Vec4& p : planes_)
        if (glm::dot(Vec3(p), point) + p.w < 0.f) return false;
    return true;
}

}  // namespace dl
