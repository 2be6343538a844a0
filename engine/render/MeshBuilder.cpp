/*
 * Appends transformed copies of parts to one growing mesh, filling in absent normals, uvs and
 * colours so that the arrays stay parallel. nextSubmesh() closes the index range gathered since
 * the last split. build() closes the final range on a copy, so the builder can go on taking parts.
 */
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

namespace dl {

MeshBuilder& MeshBuilder::add(const Mesh& part, const Mat4& transform, const Vec4& tint) {
    const auto base = static_cast<std::uint32_t>(mesh_.positions.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale; it
    // needs an invertible matrix, so no axis may be scaled to zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring transform turns faces inside out; swapping two corners turns them back.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.f;
    for (std::size_t i = 0; i < part.positions.size(); ++i) {
        mesh_.positions.push_back(Vec3(transform * Vec4(part.positions[i], 1.f)));
        Vec3 n = i < part.normals.size() ? part.normals[i] : kUp;
        mesh_.normals.push_back(glm::normalize(normalMatrix * n));
        mesh_.uvs.push_back(i < part.uvs.size() ? part.uvs[i] : Vec2(0.f));
        mesh_.colours.push_back((i < part.colours.size() ? part.colours[i] : Vec4(1.f)) * tint);
    }
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        std::uint32_t a = part.indices[i], b = part.indices[i + 1], c = part.indices[i + 2];
        if (mirrored) std::swap(b, c);
        // A part's indices count from its own first vertex: with 8 vertices already merged, its
        // index 2 becomes 10.
        mesh_.indices.insert(mesh_.indices.end(), {base + a, base + b, base + c});
    }
    return *this;
}

MeshBuilder& MeshBuilder::add(const Mesh& part, const Vec3& position, const Vec3& eulerDegrees,
                              const Vec3& scale, const Vec4& tint) {
    // Applied right to left: scale, then turn, then move.
    Mat4 m = glm::translate(Mat4(1.f), position) * glm::mat4_cast(fromEulerDegrees(eulerDegrees)) *
             glm::scale(Mat4(1.f), scale);
    return add(part, m, tint);
}

MeshBuilder& MeshBuilder::nextSubmesh() {
    const auto end = static_cast<std::uint32_t>(mesh_.indices.size());
    // Split after 36 of 60 indices, the ranges are {0, 36} from here and {36, 24} from build().
    mesh_.submeshes.push_back({submeshStart_, end - submeshStart_});
    submeshStart_ = end;
    splitSubmeshes_ = true;
    return *this;
}

Mesh MeshBuilder::build() const {
    Mesh out = mesh_;
    if (splitSubmeshes_) {
        const auto end = static_cast<std::uint32_t>(out.indices.size());
        out.submeshes.push_back({submeshStart_, end - submeshStart_});
    }
    // add() leaves the bounds alone, so they are worked out here for the finished mesh.
    out.changed();
    return out;
}

}  // namespace dl
