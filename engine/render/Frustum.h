#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace dl {

// The six planes of a view volume, taken from a view-projection matrix (GL clip space).
// Both the visibility notices and the renderer's culling use this test, so what is drawn
// and what game code is told is seen always agree.
class Frustum {
  public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    // Conservative: a box touching the volume counts as inside.
    bool intersects(const Bounds& box) const;
    bool contains(const Vec3& point) const;
    // Some plane has the whole box outside it by more than rounding could make up for.
    bool clearlyExcludes(const Bounds& box) const;
    // Every plane has the whole box inside it by more than rounding could make up for.
    bool clearlyContains(const Bounds& box) const;
    bool operator==(const Frustum& other) const { return planes_ == other.planes_; }

  private:
    std::array<Vec4, 6> planes_{};  // xyz inward normal, w distance; normalised
};

}  // namespace dl
