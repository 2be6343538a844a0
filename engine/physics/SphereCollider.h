#pragma once

#include "engine/physics/Collider.h"

namespace dl {

// A sphere around the centre; the radius grows with the largest axis of the object's scale.
class SphereCollider final : public Collider {
  public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, const Vec3& centre = Vec3{0.f});

    float radius() const { return radius_; }
    void setRadius(float radius);

    Kind kind() const override { return Kind::Sphere; }

  private:
    float radius_ = 0.5f;
};

}  // namespace dl
