#pragma once

#include <memory>
#include <utility>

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
    // What another builder holds so far, as add(other.build()) would, without making it.
    MeshBuilder& add(const MeshBuilder& other) { return add(other.mesh_); }
    // Starts a new submesh: parts added from here on are drawn with the next material.
    MeshBuilder& nextSubmesh();

    bool empty() const { return mesh_.positions.empty(); }
    Mesh build() const&;
    // A builder used up: its arrays move into the mesh rather than being copied.
    Mesh build() &&;
    std::shared_ptr<Mesh> share() const& { return std::make_shared<Mesh>(build()); }
    std::shared_ptr<Mesh> share() && { return std::make_shared<Mesh>(std::move(*this).build()); }

  private:
    void closeSubmeshes(Mesh& mesh) const;

    Mesh mesh_;
    std::uint32_t submeshStart_ = 0;
    bool splitSubmeshes_ = false;
};

}  // namespace dl
