/*
 * Builds, grows and tests boxes stored as centre and half extents, going through the corners to
 * grow them; touching faces count as contained or intersecting.
 */
#include "engine/render/Bounds.h"

#include <cmath>

namespace dl {

Bounds Bounds::fromMinMax(const Vec3& min, const Vec3& max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

void Bounds::encapsulate(const Vec3& point) {
    *this = fromMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::encapsulate(const Bounds& other) {
    *this = fromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

bool Bounds::contains(const Vec3& point) const {
    Vec3 d = glm::abs(point - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::intersects(const Bounds& other) const {
    Vec3 d = glm::abs(other.center - center);
    Vec3 reach = extents + other.extents;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

Bounds Bounds::transformed(const Mat4& m) const {
    // The new half extents are the absolute linear part applied to the old ones.
    Vec3 c = Vec3(m * Vec4(center, 1.f));
    Vec3 e{0.f};
    // Taking absolute values stops opposite signs from cancelling: a quarter turn about z makes
    // extents (2, 1, 0) into (1, 2, 0).
    for (int axis = 0; axis < 3; ++axis) e += glm::abs(Vec3(m[axis])) * extents[axis];
    return {c, e};
}

}  // namespace dl
