#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace dl {

// The bent world: every vertex is pushed sideways and up/down by an amount that grows with
// the square of its distance ahead of the camera, so a straight track seems to curve away.
// The global shader vector "_Offset" drives it: x sideways (world x), y vertical (world y);
// zero draws the world straight. Points behind the camera are not bent.
class WorldBend {
  public:
    // World units of displacement per unit of "_Offset" per squared unit of distance ahead.
    static constexpr float kStrength = 0.0002f;
    static constexpr const char* kGlobalName = "_Offset";

    WorldBend(const Vec3& cameraPosition, const Vec3& cameraForward, const Vec4& offset);
    // Reads "_Offset" from the shader globals.
    static WorldBend fromGlobals(const Vec3& cameraPosition, const Vec3& cameraForward);

    bool straight() const { return bend_.x == 0.f && bend_.y == 0.f; }
    // Per squared unit of distance: the shader's uniform.
    Vec2 coefficients() const { return bend_; }
    Vec3 displacement(const Vec3& worldPoint) const;
    Vec3 apply(const Vec3& worldPoint) const { return worldPoint + displacement(worldPoint); }
    // A box holding where the box's points are drawn.
    Bounds apply(const Bounds& box) const;
    bool operator==(const WorldBend& other) const {
        return eye_ == other.eye_ && forward_ == other.forward_ && bend_ == other.bend_;
    }

  private:
    Vec3 eye_;
    Vec3 forward_;
    Vec2 bend_;
};

}  // namespace dl
