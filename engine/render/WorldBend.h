#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace dl {

// The bent world: every vertex is pushed sideways and up/down by an amount that grows with
// the square of its distance ahead of the camera, so a straight track seems to curve away.
// The global shader vector "_Offset" drives it: x sideways (world x), y vertical (world y);
// zero draws the world straight. Points behind the camera are not bent.
//
// The distance ahead is taken along the ground in the direction the camera faces, so tilting
// the camera (a crash, a flight, the device's tilt) does not swing the bend. Sideways, the
// push grows with the square only up to kSquareReach and straight on from there (with no
// kink): a square outruns any view, and at the widest bend the road ahead would leave the
// screen's edge; growing straight, it stays inside the view as far as the haze lets one see.
class WorldBend {
  public:
    // World units of displacement per unit of "_Offset" per squared unit of distance ahead.
    static constexpr float kStrength = 0.0002f;
    static constexpr float kSquareReach = 30.f;
    static constexpr const char* kGlobalName = "_Offset";

    WorldBend(const Vec3& cameraPosition, const Vec3& cameraForward, const Vec4& offset);
    // Reads "_Offset" from the shader globals.
    static WorldBend fromGlobals(const Vec3& cameraPosition, const Vec3& cameraForward);

    bool straight() const { return bend_.x == 0.f && bend_.y == 0.f; }
    // Per squared unit of distance: the shader's uniform.
    Vec2 coefficients() const { return bend_; }
    // The level direction distances ahead are measured along: the shader's uniform.
    const Vec3& forward() const { return forward_; }
    // How the sideways push grows with the distance ahead (the square, then straight on).
    static float sidewaysGrowth(float ahead);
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
