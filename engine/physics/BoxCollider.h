#pragma once

#include "engine/physics/Collider.h"

namespace dl {

// A box of the given size (full edge lengths in local units) around the centre.
class BoxCollider final : public Collider {
  public:
    BoxCollider() = default;
    explicit BoxCollider(const Vec3& size, const Vec3& centre = Vec3{0.f});

    Vec3 size() const { return size_; }
    // Takes effect at the next physics query; may change every frame.
    void setSize(const Vec3& size);

    Kind kind() const override { return Kind::Box; }

  private:
    Vec3 size_{1.f};
};

}  // namespace dl
