/*
 * Keeps one vertex array with its two buffers per mesh, keyed by the mesh's address. get()
 * compares the stored weak reference and version with the mesh and calls upload() when either
 * differs; purge() frees entries whose mesh has died. Uploading and deleting need the GL context
 * to be current, the destructor included, unless forget() has emptied the map first.
 */
#include "platform/sdl/internal/GlMeshCache.h"

#include "engine/core/Log.h"

namespace dl {
namespace {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec4 colour;
};

// Positions set the vertex count; missing normals point up, missing uvs are zero and missing
// colours are white.
std::vector<Vertex> interleave(const Mesh& m) {
    std::vector<Vertex> out(m.positions.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {m.positions[i], i < m.normals.size() ? m.normals[i] : kUp,
                  i < m.uvs.size() ? m.uvs[i] : Vec2(0.f),
                  i < m.colours.size() ? m.colours[i] : Vec4(1.f)};
    return out;
}

void attribute(GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [key, e] : entries_) release(e.gl);
}

const GlMesh& GlMeshCache::get(const MeshPtr& mesh) {
    // A new entry has an empty source, so it is uploaded at once. The mesh must not be null, as
    // its version is read. The returned reference holds until the entry is purged or forgotten.
    Entry& e = entries_[mesh.get()];
    // A new mesh at the address of a freed one must not reuse the old copy.
    if (e.source.lock() != mesh || e.version != mesh->version()) {
        e.source = mesh;
        e.version = mesh->version();
        upload(*mesh, e.gl);
    }
    return e.gl;
}

void GlMeshCache::upload(const Mesh& mesh, GlMesh& gl) {
    // Clearing first leaves a rejected mesh with no submeshes to draw, even if an earlier version
    // was uploaded. get() has already stored the version, so the message appears once per version.
    gl.submeshes.clear();
    // Out-of-range indices would make the GPU read past the vertices: such a mesh is skipped.
    if (!mesh.valid()) {
        Log::line("A mesh with uneven vertex arrays or out-of-range indices is not drawn");
        return;
    }
    // A later version refills the same buffers, so the names stay the same.
    if (!gl.vao) {
        glGenVertexArrays(1, &gl.vao);
        glGenBuffers(1, &gl.vertices);
        glGenBuffers(1, &gl.indices);
    }
    glBindVertexArray(gl.vao);
    const std::vector<Vertex> vertices = interleave(mesh);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 3, offsetof(Vertex, normal));
    attribute(2, 2, offsetof(Vertex, uv));
    attribute(3, 4, offsetof(Vertex, colour));
    // The index buffer binding is part of the vertex array's state, so it must be made while the
    // array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    for (std::size_t i = 0; i < mesh.submeshCount(); ++i) gl.submeshes.push_back(mesh.submesh(i));
}

void GlMeshCache::release(GlMesh& gl) {
    if (!gl.vao) return;
    glDeleteVertexArrays(1, &gl.vao);
    glDeleteBuffers(1, &gl.vertices);
    glDeleteBuffers(1, &gl.indices);
    gl = {};
}

void GlMeshCache::purge() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            release(it->second.gl);
            // erase() returns the next iterator; the erased one may not be advanced.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace dl
