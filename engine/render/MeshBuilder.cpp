/*
 * Appends transformed copies of parts to one growing mesh, shifting each part's indices by the
 * number of vertices already there and keeping one normal, uv and colour per position. Submeshes
 * are spans of the index array: nextSubmesh() closes the span that began at submeshStart_, and
 * build() closes the last one on the mesh it returns. Building from an lvalue copies the arrays,
 * so adding can go on; building from an rvalue moves them out and resets the builder.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>

namespace dl {

namespace {

// Room for `more` elements, growing geometrically: a prop of thousands of parts appends to the
// same arrays thousands of times.
template <class T>
void makeRoom(std::vector<T>& v, std::size_t more) {
    const std::size_t need = v.size() + more;
    if (need > v.capacity()) v.reserve(std::max(need, 2 * v.capacity()));
}

}  // namespace

// The part's own submesh list is not carried over; only calls to nextSubmesh() divide the result.
MeshBuilder& MeshBuilder::add(const Mesh& part, const Mat4& transform, const Vec4& tint) {
    // Taken before anything is appended, since the part's index 0 must land on its first new
    // vertex.
    const auto base = static_cast<std::uint32_t>(mesh_.positions.size());
    // The inverse transpose keeps normals perpendicular to their faces when the scale differs
    // between axes.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring transform turns faces inside out; swapping two corners turns them back.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.f;
    const std::size_t n = part.positions.size();
    makeRoom(mesh_.positions, n);
    makeRoom(mesh_.normals, n);
    makeRoom(mesh_.uvs, n);
    makeRoom(mesh_.colours, n);
    for (const Vec3& p : part.positions) mesh_.positions.push_back(Vec3(transform * Vec4(p, 1.f)));
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3 normal = i < part.normals.size() ? part.normals[i] : kUp;
        mesh_.normals.push_back(glm::normalize(normalMatrix * normal));
    }
    // Surplus uvs are dropped and missing ones become zero: with 4 positions and 3 uvs, one zero
    // uv is added.
    const std::size_t uvs = std::min(n, part.uvs.size());
    mesh_.uvs.insert(mesh_.uvs.end(), part.uvs.begin(), part.uvs.begin() + std::ptrdiff_t(uvs));
    mesh_.uvs.resize(mesh_.uvs.size() + (n - uvs), Vec2(0.f));
    for (std::size_t i = 0; i < n; ++i)
        mesh_.colours.push_back((i < part.colours.size() ? part.colours[i] : Vec4(1.f)) * tint);
    // Rounds down to whole triangles: 8 indices give 6.
    const std::size_t corners = part.indices.size() / 3 * 3;
    makeRoom(mesh_.indices, corners);
    for (std::size_t i = 0; i < corners; i += 3) {
        std::uint32_t a = part.indices[i], b = part.indices[i + 1], c = part.indices[i + 2];
        if (mirrored) std::swap(b, c);
        mesh_.indices.push_back(base + a);
        mesh_.indices.push_back(base + b);
        mesh_.indices.push_back(base + c);
    }
    return *this;
}

MeshBuilder& MeshBuilder::add(const Mesh& part, const Vec3& position, const Vec3& eulerDegrees,
                              const Vec3& scale, const Vec4& tint) {
    Mat4 m = glm::translate(Mat4(1.f), position) * glm::mat4_cast(fromEulerDegrees(eulerDegrees)) *
             glm::scale(Mat4(1.f), scale);
    return add(part, m, tint);
}

MeshBuilder& MeshBuilder::nextSubmesh() {
    const auto end = static_cast<std::uint32_t>(mesh_.indices.size());
    mesh_.submeshes.push_back({submeshStart_, end - submeshStart_});
    submeshStart_ = end;
    splitSubmeshes_ = true;
    return *this;
}

void MeshBuilder::closeSubmeshes(Mesh& out) const {
    // Without a call to nextSubmesh() no span is written here.
    if (!splitSubmeshes_) return;
    const auto end = static_cast<std::uint32_t>(out.indices.size());
    out.submeshes.push_back({submeshStart_, end - submeshStart_});
}

Mesh MeshBuilder::build() const& {
    Mesh out = mesh_;
    closeSubmeshes(out);
    out.changed();
    return out;
}

Mesh MeshBuilder::build() && {
    Mesh out = std::move(mesh_);
    closeSubmeshes(out);
    out.changed();
    mesh_ = Mesh();
    splitSubmeshes_ = false;
    submeshStart_ = 0;
    return out;
}

}  // namespace dl
