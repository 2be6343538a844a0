#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace dl {

// A range of the index list drawn with one material (material i draws submesh i).
struct Submesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// Triangle mesh data on the CPU. Vertex arrays run in parallel; normals, uvs and colours may
// be empty (then up, zero and white are used). Front faces wind clockwise as the camera sees
// them. Meshes are shared between renderers by std::shared_ptr; after editing the arrays,
// call changed() so bounds are recomputed and the GPU copy is refreshed.
class Mesh {
  public:
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Vec4> colours;
    std::vector<std::uint32_t> indices;
    // Empty: one submesh covering every index.
    std::vector<Submesh> submeshes;

    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
    std::size_t submeshCount() const { return submeshes.empty() ? 1 : submeshes.size(); }
    Submesh submesh(std::size_t index) const;

    // Local-space box around every position.
    const Bounds& bounds() const { return bounds_; }
    void recalculateBounds();
    // Grows whenever any mesh's bounds are worked out again.
    static std::uint64_t boundsChanges();
    // The value boundsChanges() took when this mesh's bounds were last worked out (0: never).
    // A box made from this mesh at boundsChanges() == c still holds while this is at most c.
    std::uint64_t boundsVersion() const { return boundsVersion_; }
    // Smooth normals from the triangles (area weighted).
    void recalculateNormals();
    // Bumps the version and recomputes bounds.
    void changed();
    std::uint64_t version() const { return version_; }

    // Vertex arrays agree in length and every index is in range.
    bool valid() const;

  private:
    Bounds bounds_;
    std::uint64_t version_ = 1;
    std::uint64_t boundsVersion_ = 0;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace dl
