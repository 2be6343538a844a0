#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace dl {

// Merges parts into one mesh, each under its own transform and tint (multiplied into the
// vertex colours), so a prop made of many shapes costs one draw.
class MeshBuilder {
  public:
    MeshBuilder& add(const Mesh& part, const Mat4& transform = Mat4(1.f),
                     const Vec4& tint = Vec4(1.f));
    // Position, Euler degrees (as Transform uses them) and scale.
    MeshBuilder& add(const Mesh& part, const Vec3& position, const Vec3& eulerDegrees,
                     const Vec3& scale = Vec3(1.f), const Vec4& tint = Vec4(1.f));
    // Starts a new submesh: parts added from here on are drawn with the next material.
    MeshBuilder& nextSubmesh();

    bool empty() const { return mesh_.positions.empty(); }
    Mesh build() const;
    std::shared_ptr<Mesh> share() const { return std::make_shared<Mesh>(build()); }

  private:
    Mesh mesh_;
    std::uint32_t submeshStart_ = 0;
    bool splitSubmeshes_ = false;
};

}  // namespace dl
