/*
 * Builds meshes for simple solids and flat shapes by computing a position, a normal and a uv for
 * each vertex. Every builder starts an empty Mesh, lets a ShapeWriter append to it and returns it
 * through finish(). Surfaces made of rows and columns go through grid(), which samples a lambda
 * over uv 0..1; flat round faces go through cap(). All of them end in triangle(), which settles
 * the winding from the normals, so a builder must supply outward normals but may list corners in
 * either direction.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>

namespace dl {
namespace {

constexpr float kTau = 6.28318530718f;

// Adds vertices and keeps every triangle facing out along the normals it was given.
class ShapeWriter {
  public:
    explicit ShapeWriter(Mesh& mesh) : mesh_(mesh) {}

    // The four arrays grow in step, so one index names a whole vertex. The index returned counts
    // from the start of the mesh, not of the current shape.
    std::uint32_t vertex(const Vec3& p, const Vec3& n, const Vec2& uv) {
        mesh_.positions.push_back(p);
        mesh_.normals.push_back(n);
        mesh_.uvs.push_back(uv);
        mesh_.colours.push_back(Vec4(1.f));
        return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
    }

    // The cross product gives the side the triangle faces as listed; if that opposes the summed
    // normals, two corners are swapped. In Primitives::quad, a, b, c gives a face along +z while
    // the normals point to -z, so it is stored as a, c, b. A triangle with no area gives a dot
    // product of 0 and keeps its order. The vertices must already be written.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& p = mesh_.positions;
        Vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
        Vec3 wanted = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
        if (glm::dot(face, wanted) < 0.f) std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }

    // Corners must follow the outline, in either direction, because the split runs along the
    // diagonal a-c.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }

    // A grid of (columns + 1) x (rows + 1) vertices from a surface function.
    template <class Surface>
    void grid(int columns, int rows, Surface&& at) {
        // Indices are offset by what the mesh already holds, so a grid can follow other shapes.
        const auto start = static_cast<std::uint32_t>(mesh_.positions.size());
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= columns; ++c) {
                // Both counts must be at least 1, as they divide here. On a closed surface the
                // last column lies on the first but has u = 1 instead of 0, so the texture doesn't
                // run backwards across the seam.
                Vec2 uv(float(c) / float(columns), float(r) / float(rows));
                auto [p, n] = at(uv);
                vertex(p, n, uv);
            }
        const auto stride = static_cast<std::uint32_t>(columns + 1);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                // With 16 columns the stride is 17, so the cell at row 1, column 2 has i = start +
                // 19 and corners 19, 20, 37 and 36 past start.
                std::uint32_t i = start + std::uint32_t(r) * stride + std::uint32_t(c);
                quad(i, i + 1, i + stride + 1, i + stride);
            }
    }

    // A flat fan facing `normal`, centred at `centre`, in the xz plane at that height.
    void cap(const Vec3& centre, float radius, int segments, const Vec3& normal) {
        // The cap writes its own vertices even where it meets a wall, because the edge needs a
        // second normal to look sharp.
        std::uint32_t mid = vertex(centre, normal, Vec2(0.5f));
        for (int i = 0; i <= segments; ++i) {
            float a = kTau * float(i) / float(segments);
            Vec3 p = centre + Vec3(std::cos(a) * radius, 0.f, std::sin(a) * radius);
            std::uint32_t v =
                vertex(p, normal, Vec2(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)));
            // The rim vertices are written one after another, so v - 1 is the previous one. The
            // first pass has no previous rim vertex, and the extra last one closes the circle.
            if (i > 0) triangle(mid, v - 1, v);
        }
    }

  private:
    Mesh& mesh_;
};

// The writer fills the mesh's arrays directly, so the change is reported once here, after the last
// vertex.
Mesh finish(Mesh mesh) {
    mesh.changed();
    return mesh;
}

// Fewer than three segments enclose no area, and zero would divide by zero in grid() and cap().
int atLeast3(int n) {
    return std::max(3, n);
}

}  // namespace

// Six faces with four vertices of their own, 24 in all, so that every face keeps a flat normal.
// For size (2, 4, 6), axis 1 and sign 1, the centre is (0, 2, 0), du is (0, 0, 3) and dv is (1, 0,
// 0). The corner order is the same for both signs; triangle() turns the negative sides round.
Mesh Primitives::box(const Vec3& size) {
    Mesh mesh;
    ShapeWriter w(mesh);
    const Vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.f, 1.f}) {
            Vec3 n(0.f);
            n[axis] = sign;
            Vec3 u(0.f), v(0.f);
            u[(axis + 1) % 3] = 1.f;
            v[(axis + 2) % 3] = 1.f;
            Vec3 centre = n * h;
            Vec3 du = u * h, dv = v * h;
            std::uint32_t a = w.vertex(centre - du - dv, n, {0.f, 0.f});
            std::uint32_t b = w.vertex(centre + du - dv, n, {1.f, 0.f});
            std::uint32_t c = w.vertex(centre + du + dv, n, {1.f, 1.f});
            std::uint32_t d = w.vertex(centre - du + dv, n, {0.f, 1.f});
            w.quad(a, b, c, d);
        }
    return finish(std::move(mesh));
}

Mesh Primitives::cylinder(float radius, float height, int segments) {
    segments = atLeast3(segments);
    Mesh mesh;
    ShapeWriter w(mesh);
    w.grid(segments, 1, [&](Vec2 uv) {
        float a = kTau * uv.x;
        Vec3 n(std::cos(a), 0.f, std::sin(a));
        return std::pair{n * radius + Vec3(0.f, (uv.y - 0.5f) * height, 0.f), n};
    });
    w.cap({0.f, height * 0.5f, 0.f}, radius, segments, kUp);
    w.cap({0.f, -height * 0.5f, 0.f}, radius, segments, -kUp);
    return finish(std::move(mesh));
}

Mesh Primitives::cone(float radius, float height, int segments) {
    segments = atLeast3(segments);
    Mesh mesh;
    ShapeWriter w(mesh);
    // The side's normal rises by radius / height for each unit outwards. With radius 0.5 and
    // height 1 the side runs along (-0.5, 1) and the normal along (1, 0.5), whose dot product is
    // 0. The height must not be zero.
    const float slope = radius / height;
    w.grid(segments, 1, [&](Vec2 uv) {
        float a = kTau * uv.x;
        Vec3 around(std::cos(a), 0.f, std::sin(a));
        Vec3 n = glm::normalize(around + Vec3(0.f, slope, 0.f));
        // The tip row collapses to one point; its normals still face out.
        float r = radius * (1.f - uv.y);
        return std::pair{around * r + Vec3(0.f, (uv.y - 0.5f) * height, 0.f), n};
    });
    w.cap({0.f, -height * 0.5f, 0.f}, radius, segments, -kUp);
    return finish(std::move(mesh));
}

Mesh Primitives::sphere(float radius, int rings, int segments) {
    segments = atLeast3(segments);
    // With a single ring both rows would be poles and the sphere would have no surface.
    rings = std::max(2, rings);
    Mesh mesh;
    ShapeWriter w(mesh);
    w.grid(segments, rings, [&](Vec2 uv) {
        float a = kTau * uv.x;
        // Latitude runs from -90 degrees at uv.y = 0 to +90 at uv.y = 1.
        float b = kTau * 0.5f * (uv.y - 0.5f);
        Vec3 n(std::cos(b) * std::cos(a), std::sin(b), std::cos(b) * std::sin(a));
        return std::pair{n * radius, n};
    });
    return finish(std::move(mesh));
}

Mesh Primitives::capsule(float radius, float height, int segments) {
    segments = atLeast3(segments);
    Mesh mesh;
    ShapeWriter w(mesh);
    // Distance from the middle to the centre of each round end. Height 2 and radius 0.5 give 0.5,
    // so the top is at 0.5 + 0.5 = 1. A height below twice the radius gives 0, which leaves a
    // plain sphere.
    const float half = std::max(0.f, height * 0.5f - radius);
    const int rings = std::max(4, segments / 2);
    // Each row of the grid is a latitude; the equator row is doubled to make the straight part.
    w.grid(segments, rings + 1, [&](Vec2 uv) {
        // grid() passes only uv, so the row number is recovered from it; rounding absorbs the
        // float error that truncation would turn into the row below. With 16 segments there are 8
        // rings and rows 0 to 9: rows 0-4 take latitudes 0-4 and are lowered, rows 5-9 take
        // latitudes 4-8 and are raised.
        int row = int(std::lround(uv.y * float(rings + 1)));
        int latitude = row <= rings / 2 ? row : row - 1;
        float b = kTau * 0.5f * (float(latitude) / float(rings) - 0.5f);
        float a = kTau * uv.x;
        Vec3 n(std::cos(b) * std::cos(a), std::sin(b), std::cos(b) * std::sin(a));
        float lift = row <= rings / 2 ? -half : half;
        return std::pair{n * radius + Vec3(0.f, lift, 0.f), n};
    });
    return finish(std::move(mesh));
}

Mesh Primitives::torus(float radius, float tube, int segments, int sides) {
    segments = atLeast3(segments);
    sides = atLeast3(sides);
    Mesh mesh;
    ShapeWriter w(mesh);
    w.grid(segments, sides, [&](Vec2 uv) {
        float a = kTau * uv.x;
        float b = kTau * uv.y;
        Vec3 around(std::cos(a), 0.f, std::sin(a));
        Vec3 n = around * std::cos(b) + Vec3(0.f, std::sin(b), 0.f);
        // The radius reaches to the middle of the tube, so the outer edge lies at radius + tube,
        // 0.65 with the defaults.
        return std::pair{around * radius + n * tube, n};
    });
    return finish(std::move(mesh));
}

Mesh Primitives::disc(float radius, int segments) {
    Mesh mesh;
    ShapeWriter w(mesh);
    w.cap(Vec3(0.f), radius, atLeast3(segments), kUp);
    return finish(std::move(mesh));
}

Mesh Primitives::quad(float width, float height) {
    Mesh mesh;
    ShapeWriter w(mesh);
    const Vec3 n = -kForward;
    const float x = width * 0.5f, y = height * 0.5f;
    std::uint32_t a = w.vertex({-x, -y, 0.f}, n, {0.f, 0.f});
    std::uint32_t b = w.vertex({x, -y, 0.f}, n, {1.f, 0.f});
    std::uint32_t c = w.vertex({x, y, 0.f}, n, {1.f, 1.f});
    std::uint32_t d = w.vertex({-x, y, 0.f}, n, {0.f, 1.f});
    w.quad(a, b, c, d);
    return finish(std::move(mesh));
}

Mesh Primitives::plane(float width, float depth, int cellsX, int cellsZ) {
    Mesh mesh;
    ShapeWriter w(mesh);
    // At least one cell each way, since grid() divides by both counts.
    w.grid(std::max(1, cellsX), std::max(1, cellsZ), [&](Vec2 uv) {
        Vec3 p((uv.x - 0.5f) * width, 0.f, (uv.y - 0.5f) * depth);
        return std::pair{p, kUp};
    });
    return finish(std::move(mesh));
}

}  // namespace dl
