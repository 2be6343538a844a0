/*
 * Derives a mesh's bounds and smooth normals from its arrays and checks that the arrays agree. A
 * counter shared by all meshes stamps each bounds update, while each mesh has its own version for
 * edits; changed() leaves the normals as they are.
 */
#include "engine/render/Mesh.h"

namespace dl {

Submesh Mesh::submesh(std::size_t index) const {
    // Without submeshes the index is ignored; otherwise one out of range throws.
    if (submeshes.empty()) return {0, static_cast<std::uint32_t>(indices.size())};
    return submeshes.at(index);
}

namespace {
std::uint64_t g_boundsChanges = 0;
}

std::uint64_t Mesh::boundsChanges() {
    return g_boundsChanges;
}

void Mesh::recalculateBounds() {
    boundsVersion_ = ++g_boundsChanges;
    if (positions.empty()) {
        bounds_ = {};
        return;
    }
    Vec3 lo = positions.front(), hi = positions.front();
    for (const Vec3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds_ = Bounds::fromMinMax(lo, hi);
}

// Indices must be in range, as they are not checked here; valid() tells.
void Mesh::recalculateNormals() {
    normals.assign(positions.size(), Vec3(0.f));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& a = positions[indices[i]];
        const Vec3& b = positions[indices[i + 1]];
        const Vec3& c = positions[indices[i + 2]];
        // (b - a) x (c - a) points out of a front face: with +x to the right of the picture
        // the view mirrors the world, so that triangle winds clockwise on screen.
        Vec3 n = glm::cross(b - a, c - a);
        // The cross product's length is twice the triangle's area, so larger triangles weigh more
        // in a shared vertex's sum.
        for (int k = 0; k < 3; ++k) normals[indices[i + k]] += n;
    }
    for (Vec3& n : normals) {
        float length = glm::length(n);
        // Unused vertices and sums that cancel out have no direction, so they point up.
        n = length > 0.f ? n / length : Vec3(0.f, 1.f, 0.f);
    }
}

void Mesh::changed() {
    recalculateBounds();
    ++version_;
}

bool Mesh::valid() const {
    const std::size_t n = positions.size();
    if (!normals.empty() && normals.size() != n) return false;
    if (!uvs.empty() && uvs.size() != n) return false;
    if (!colours.empty() && colours.size() != n) return false;
    if (indices.size() % 3 != 0) return false;
    for (std::uint32_t i : indices)
        if (i >= n) return false;
    for (const Submesh& s : submeshes)
        if (std::size_t(s.firstIndex) + s.indexCount > indices.size()) return false;
    return true;
}

}  // namespace dl
