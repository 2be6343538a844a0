#pragma once

#include "platform/sdl/internal/GlApi.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"

namespace dl {

// A mesh's GPU copy: interleaved vertices and indices in a vertex array whose attributes
// 0–3 are set; the per-instance model matrix (4–7) is pointed at by the drawer.
struct GlMesh {
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    std::vector<Submesh> submeshes;
};

// Uploads meshes on first use and again when their version changes; frees the copies of
// meshes that no longer exist.
class GlMeshCache {
  public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    const GlMesh& get(const MeshPtr& mesh);
    // Deletes the copies whose mesh is gone.
    void purge();
    // After a lost context: drop every name without deleting it.
    void forget() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::weak_ptr<const Mesh> source;
        std::uint64_t version = 0;
        GlMesh gl;
    };
    static void upload(const Mesh& mesh, GlMesh& gl);
    static void release(GlMesh& gl);

    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace dl
