#pragma once

#include "engine/physics/Collider.h"

namespace dl {

// A capsule standing along the object's local y axis: height is the full length from the
// bottom of the lower cap to the top of the upper one (never less than two radii).
class CapsuleCollider final : public Collider {
  public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, const Vec3& centre = Vec3{0.f});

    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);

    Kind kind() const override { return Kind::Capsule; }

  private:
    float radius_ = 0.5f;
    float height_ = 2.f;
};

}  // namespace dl
