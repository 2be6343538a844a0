#pragma once

#include "engine/core/Math.h"

namespace dl {

// An axis-aligned box by centre and half extents (world units).
struct Bounds {
    Vec3 center{0.f};
    Vec3 extents{0.f};

    static Bounds fromMinMax(const Vec3& min, const Vec3& max);
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.f; }

    void encapsulate(const Vec3& point);
    void encapsulate(const Bounds& other);
    bool contains(const Vec3& point) const;
    bool intersects(const Bounds& other) const;
    // The box around this box after the affine transform (a rotated box grows to fit).
    Bounds transformed(const Mat4& transform) const;
};

}  // namespace dl
