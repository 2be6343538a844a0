/*
 * Checks the built-in shapes, the builder that joins them, and the bounds and validity of the
 * result. Shapes are compared by their bounds and by winding: the cross product of two triangle
 * edges must point the same way as the normals, or the face would be seen from the wrong side. The
 * builder tests apply the same rules to moved, scaled and mirrored parts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

using namespace dl;

namespace {

void expectBounds(const Bounds& b, const Vec3& min, const Vec3& max, const std::string& what) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(b.min()[i], min[i], 1e-3f) << what << " axis " << i;
        EXPECT_NEAR(b.max()[i], max[i], 1e-3f) << what << " axis " << i;
    }
}

struct Shape {
    std::string name;
    std::function<Mesh()> make;
    Vec3 min, max;
};

// The shapes are centred on the origin, and the boxes and heights are given as full sizes: a box
// of 2, 4, 6 reaches 1, 2, 3. The capsule's height of 3 includes its caps, and the torus reaches 1
// + 0.25 = 1.25. Round shapes need vertices on the axes to meet the expected radius within 0.001.
std::vector<Shape> shapes() {
    return {
        {"box",
         [] {
             return Primitives::box({2.f, 4.f, 6.f});
         },
         {-1, -2, -3},
         {1, 2, 3}},
        {"cylinder",
         [] { return Primitives::cylinder(1.f, 3.f, 16); },
         {-1, -1.5f, -1},
         {1, 1.5f, 1}},
        {"cone", [] { return Primitives::cone(1.f, 2.f, 16); }, {-1, -1, -1}, {1, 1, 1}},
        {"sphere", [] { return Primitives::sphere(2.f, 8, 16); }, {-2, -2, -2}, {2, 2, 2}},
        {"capsule",
         [] { return Primitives::capsule(0.5f, 3.f, 16); },
         {-0.5f, -1.5f, -0.5f},
         {0.5f, 1.5f, 0.5f}},
        {"torus",
         [] { return Primitives::torus(1.f, 0.25f, 24, 8); },
         {-1.25f, -0.25f, -1.25f},
         {1.25f, 0.25f, 1.25f}},
        {"disc", [] { return Primitives::disc(1.f, 16); }, {-1, 0, -1}, {1, 0, 1}},
        {"quad", [] { return Primitives::quad(2.f, 1.f); }, {-1, -0.5f, 0}, {1, 0.5f, 0}},
        {"plane", [] { return Primitives::plane(10.f, 20.f, 4, 8); }, {-5, 0, -10}, {5, 0, 10}},
    };
}

TEST(MeshTest, PrimitivesHaveTheirSizeAndFaceOutwards) {
    for (const Shape& s : shapes()) {
        Mesh m = s.make();
        ASSERT_TRUE(m.valid()) << s.name;
        EXPECT_GT(m.triangleCount(), 0u) << s.name;
        expectBounds(m.bounds(), s.min, s.max, s.name);
        // Every real triangle winds so that (b - a) x (c - a) agrees with its normals.
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                 c = m.positions[m.indices[i + 2]];
            Vec3 face = glm::cross(b - a, c - a);
            // Triangles without area, such as those that shrink to a point at a pole, have no
            // direction to compare.
            if (glm::length(face) < 1e-6f) continue;
            // The sum is enough in place of the average, since only the sign of the dot product is
            // used.
            Vec3 n =
                m.normals[m.indices[i]] + m.normals[m.indices[i + 1]] + m.normals[m.indices[i + 2]];
            EXPECT_GE(glm::dot(face, n), 0.f) << s.name << " triangle " << i / 3;
        }
    }
}

TEST(MeshTest, BuilderMergesPartsUnderTheirTransforms) {
    MeshBuilder b;
    b.add(Primitives::box(), Vec3(0.f, 0.5f, 0.f), Vec3(0.f), Vec3(1.f), Vec4(1, 0, 0, 1));
    // Radius 0.5 scaled by 2 gives a sphere of radius 1 around y = 2, so it reaches y = 3 and sets
    // the width, while the box sets the floor at 0.
    b.add(Primitives::sphere(0.5f), Vec3(0.f, 2.f, 0.f), Vec3(0.f), Vec3(2.f));
    Mesh m = b.build();
    ASSERT_TRUE(m.valid());
    expectBounds(m.bounds(), {-1, 0, -1}, {1, 3, 1}, "merged");
    EXPECT_EQ(m.colours.front(), Vec4(1, 0, 0, 1));
    // Parts are appended as they are; vertices are not merged, so the counts add up.
    EXPECT_EQ(m.vertexCount(),
              Primitives::box().vertexCount() + Primitives::sphere(0.5f).vertexCount());
}

// A negative scale on one axis reverses the winding of the triangles. The builder has to turn them
// back, or the box would face inwards.
TEST(MeshTest, MirroredPartStillFacesOutwards) {
    Mesh m =
        MeshBuilder().add(Primitives::box(), Vec3(0.f), Vec3(0.f), Vec3(-1.f, 1.f, 1.f)).build();
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
             c = m.positions[m.indices[i + 2]];
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), m.normals[m.indices[i]]), 0.f);
    }
}

TEST(MeshTest, SubmeshesSplitWhereAsked) {
    Mesh m = MeshBuilder().add(Primitives::box()).nextSubmesh().add(Primitives::quad()).build();
    ASSERT_EQ(m.submeshCount(), 2u);
    // A box has 12 triangles, hence 36 indices, and the quad's 6 follow directly after them.
    EXPECT_EQ(m.submesh(0).indexCount, 36u);
    EXPECT_EQ(m.submesh(1).firstIndex, 36u);
    EXPECT_EQ(m.submesh(1).indexCount, 6u);
    EXPECT_TRUE(m.valid());
}

TEST(MeshTest, RendererBoundsFollowTheTransform) {
    Log::setEcho(false);
    Engine engine;
    SceneObject& o = SceneObject::create("Crate");
    auto& r =
        o.addComponent<MeshRenderer>(std::make_shared<Mesh>(Primitives::box({2, 2, 2})), nullptr);
    o.transform().setPosition({10.f, 0.f, 0.f});
    o.transform().setLocalScale({2.f, 1.f, 1.f});
    expectBounds(r.worldBounds(), {8, -1, -1}, {12, 1, 1}, "scaled");
    o.transform().setEulerAngles({0.f, 45.f, 0.f});
    // The scaled half sizes are 2 and 1, and at 45 degrees both add to each ground axis: (2 + 1) /
    // √2 is about 2.12. The bounds stay aligned to the world and grow from 2 to that in x.
    const float reach = std::sqrt(2.f) * 1.5f;  // half of (2·2 + 2·1)/√2 per axis
    expectBounds(r.worldBounds(), {10 - reach, -1, -reach}, {10 + reach, 1, reach}, "turned");
}

TEST(MeshTest, ValidityCatchesBrokenData) {
    Mesh m = Primitives::quad();
    // Three indices are added so that the count still makes whole triangles, and the fault is the
    // 99, far past the quad's vertices.
    m.indices.push_back(99);
    m.indices.push_back(0);
    m.indices.push_back(1);
    EXPECT_FALSE(m.valid());
    Mesh n = Primitives::quad();
    // One texture coordinate fewer than there are vertices is enough to make the mesh invalid.
    n.uvs.pop_back();
    EXPECT_FALSE(n.valid());
}

}  // namespace
