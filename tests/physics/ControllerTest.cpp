/*
 * Drives a capsule character controller through small box scenes, one move() at a time, and checks
 * where it stops, which solids it reports and whether it counts as grounded. Tests build solids
 * with box(), place the capsule with runner() and pass move() a displacement, so a speed is first
 * multiplied by the 0.02 s step. Expected stopping places come from one sum: the face of the
 * solid, less the radius 0.5, less a skin gap of about 0.01. Moves need no engine frame between
 * them; tests that rebuild their scene in a loop destroy the old objects and run step() before the
 * next case.
 */
#include <cmath>
#include <limits>

#include "tests/physics/PhysicsTestKit.h"

using namespace physics_test;
using dl::Vec3;

namespace {

class ControllerTest : public PhysicsTest {
  protected:
    // The box is 1 thick and centred at y = -0.5, so its top lies at y = 0. It reaches from x =
    // -10 to 10 and 200 units either way along z.
    void ground(float z = 0.f) { box("ground", {0.f, -0.5f, z}, {20.f, 1.f, 400.f}); }
};

}  // namespace

TEST_F(ControllerTest, StandsOnGroundAndFalls) {
    ground();
    dl::CharacterController& c = runner({0.f, 3.f, 0.f});
    float vy = 0.f;
    for (int i = 0; i < 100; ++i) {
        // On the ground the speed goes back to -1, a push of 0.02 down per move that keeps
        // contact; in the air it grows by 0.4 per move. Without the reset it would build up while
        // standing.
        vy = c.isGrounded() ? -1.f : vy - 20.f * 0.02f;
        c.move({0.f, vy * 0.02f, 0.f});
    }
    EXPECT_TRUE(c.isGrounded());
    EXPECT_NEAR(c.transform().position().y, 0.01f, 0.005f);  // the skin's gap
    // A grounded step's small fall (shorter than the skin) keeps it grounded.
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(dl::hasFlag(c.move({0.f, -0.004f, 0.2f}), dl::CollisionFlags::Below));
        EXPECT_TRUE(c.isGrounded());
    }
    // Off the edge: no ground below any more.
    c.transform().setPosition({15.f, 0.01f, 0.f});
    // The ground ends at x = 10, so x = 15 has nothing under it. The grounded state is read after
    // a move made at the new place.
    c.move({0.f, -0.004f, 0.f});
    EXPECT_FALSE(c.isGrounded());
}

TEST_F(ControllerTest, JumpTopIsNotGround) {
    ground();
    dl::CharacterController& c = runner({0.f, 0.01f, 0.f});
    float vy = 12.f;
    bool groundedInAir = false;
    for (int i = 0; i < 30; ++i) {
        // The speed falls by 0.4 a pass, from 12 to 0 after 30 passes, so the loop covers the
        // whole rise and ends at the top, where the capsule hardly moves vertically.
        vy -= 20.f * 0.02f;
        c.move({0.f, vy * 0.02f, 0.2f});
        if (c.transform().position().y > 0.1f && c.isGrounded()) groundedInAir = true;
    }
    EXPECT_FALSE(groundedInAir);
}

TEST_F(ControllerTest, SlidesAlongAWall) {
    ground();
    box("wall", {1.5f, 1.f, 10.f}, {1.f, 2.f, 40.f});  // inner face at x = 1
    dl::CharacterController& c = runner({0.f, 0.01f, 0.f});
    // Unblocked, 50 moves would carry the runner 5 units in x. The wall holds it near x = 0.49
    // while z still gains 50 * 0.2 = 10, and the wall reaches z = 30, so contact lasts to the
    // final move.
    for (int i = 0; i < 50; ++i) c.move({0.1f, -0.004f, 0.2f});  // into the wall and forward
    Vec3 p = c.transform().position();
    EXPECT_NEAR(p.x, 0.5f - 0.01f, 0.01f);  // radius plus skin from the face
    EXPECT_NEAR(p.z, 10.f, 1e-3f);          // forward progress untouched
    EXPECT_TRUE(dl::hasFlag(c.collisionFlags(), dl::CollisionFlags::Sides));
    EXPECT_TRUE(c.isGrounded());
}

TEST_F(ControllerTest, NeverTunnelsThroughAThinWall) {
    struct Case {
        float speed;  // units per second, one 0.02 s step per move
        float thickness;
    };
    // At speed 200 a move is 4 units, so the runner would go from z = 4 to z = 8 and never overlap
    // the wall at 7.3 at either end. Only a test of the path between them can stop it.
    const Case cases[] = {{50.f, 0.1f}, {50.f, 0.02f}, {200.f, 0.1f}, {10.f, 0.1f}};
    for (const Case& k : cases) {
        dl::SceneObject& wall = box("wall", {0.f, 1.f, 7.3f}, {4.f, 4.f, k.thickness});
        dl::CharacterController& c = runner({0.f, 0.5f, 0.f});
        for (int i = 0; i < 100; ++i) c.move({0.f, 0.f, k.speed * 0.02f});
        float front = 7.3f - k.thickness / 2.f;
        // For a thickness of 0.1 the front is at 7.25 and the runner must rest near 6.74.
        EXPECT_NEAR(c.transform().position().z, front - 0.5f - 0.01f, 0.01f) << k.speed;
        dl::SceneObject::destroy(&wall);
        dl::SceneObject::destroy(&c.object());
        // The frame after the destroys lets the next case start without this wall and runner.
        step();
    }
}

TEST_F(ControllerTest, ReportsEachSolidTouchedOncePerMove) {
    ground();
    box("obstacle", {0.f, 1.f, 3.f}, {4.f, 2.f, 1.f}).setTag("Obstacle");
    // The coin spans z = 1 to 2, right in the path, but it is a trigger: it must neither stop the
    // runner nor be reported as a hit.
    box("coin", {0.f, 1.f, 1.5f}, {1.f, 1.f, 1.f}, true);
    dl::CharacterController& c = runner({0.f, 0.01f, 0.f});
    struct Hits final : dl::Behaviour {
        std::vector<dl::ControllerHit> seen;
        void onControllerHit(const dl::ControllerHit& h) override { seen.push_back(h); }
    };
    auto& hits = c.object().addComponent<Hits>();
    c.move({0.f, -0.004f, 3.f});
    // This must be an ASSERT, because the lines below index both entries. The order of the two
    // hits is left open, so the obstacle is looked up by name.
    ASSERT_EQ(hits.seen.size(), 2u);  // the ground and the obstacle, never the coin
    const dl::ControllerHit& crash =
        hits.seen[0].object().name() == "obstacle" ? hits.seen[0] : hits.seen[1];
    EXPECT_EQ(crash.collider->object().tag(), "Obstacle");
    // The normal points from the obstacle back at the runner, and the near face is at 3 - 0.5 =
    // 2.5.
    EXPECT_NEAR(crash.normal.z, -1.f, 1e-3f);
    EXPECT_NEAR(crash.point.z, 2.5f, 1e-2f);
    EXPECT_EQ(crash.controller, &c);
    EXPECT_NEAR(crash.moveDirection.z, 1.f, 1e-2f);
    EXPECT_NEAR(c.transform().position().z, 2.5f - 0.51f, 0.01f);
}

TEST_F(ControllerTest, HitHandlerMayTeleportTheRunner) {
    ground();
    box("obstacle", {0.f, 1.f, 3.f}, {4.f, 2.f, 1.f});
    dl::CharacterController& c = runner({0.f, 0.01f, 0.f});
    struct Snap final : dl::Behaviour {
        void onControllerHit(const dl::ControllerHit& h) override {
            // The handler runs while move() is still under way. The exact comparison below proves
            // that move() does not write its own result over the position set here.
            if (h.object().name() == "obstacle") transform().setPosition({0.f, 1.28f, 1.f});
        }
    };
    c.object().addComponent<Snap>();
    c.move({0.f, 0.f, 3.f});
    EXPECT_EQ(c.transform().position(), (Vec3{0.f, 1.28f, 1.f}));
}

TEST_F(ControllerTest, TeleportBetweenMovesIsRespected) {
    ground();
    box("wall", {0.f, 1.f, 5.f}, {1.f, 2.f, 1.f});  // only in the middle lane
    dl::CharacterController& c = runner({0.f, 0.01f, 0.f});
    c.move({0.f, -0.004f, 0.f});
    c.transform().setPosition({2.f, 0.01f, 0.f});  // lane snap
    // At x = 2 the capsule covers 1.5 to 2.5 and clears the wall, which ends at x = 0.5. A
    // controller still working from its old position would hit it.
    for (int i = 0; i < 10; ++i) c.move({0.f, -0.004f, 1.f});
    EXPECT_NEAR(c.transform().position().z, 10.f, 1e-3f);
    EXPECT_NEAR(c.transform().position().x, 2.f, 1e-4f);
    // Teleported into the wall: pushed out, not stuck inside.
    c.transform().setPosition({0.f, 0.01f, 4.8f});
    c.move({0.f, -0.004f, 0.f});
    Vec3 p = c.transform().position();
    // The wall spans z = 4.5 to 5.5, so a capsule of radius 0.5 is clear at z <= 4 or z >= 6.
    // Either side is accepted.
    bool outside = p.z <= 4.5f - 0.5f + 1e-3f || p.z >= 5.5f + 0.5f - 1e-3f;
    EXPECT_TRUE(outside) << p.z;
}

TEST_F(ControllerTest, RollingShapePassesUnderABar) {
    ground();
    box("bar", {0.f, 2.2f, 5.f}, {4.f, 2.f, 1.f}).setTag("Obstacle");  // underside at y = 1.2
    dl::CharacterController& c = runner({0.f, 0.01f, 0.f});
    c.setHeight(1.f);
    // The centre must change with the height to keep the feet in place: height 1 around 0.5 spans
    // 0 to 1 and fits under the bar, while around the old centre of 1 it would span 0.5 to 1.5 and
    // hit it.
    c.setCentre({0.f, 0.5f, 0.f});
    for (int i = 0; i < 10; ++i) c.move({0.f, -0.004f, 1.f});
    EXPECT_NEAR(c.transform().position().z, 10.f, 1e-3f);
    c.setHeight(2.f);
    c.setCentre({0.f, 1.f, 0.f});
    c.transform().setPosition({0.f, 0.01f, 0.f});
    for (int i = 0; i < 10; ++i) c.move({0.f, -0.004f, 1.f});
    EXPECT_NEAR(c.transform().position().z, 4.5f - 0.51f, 0.01f);
}

TEST_F(ControllerTest, IgnoredLayersPassThrough) {
    ground();
    dl::SceneObject& wall = box("wall", {0.f, 1.f, 5.f}, {4.f, 2.f, 1.f});
    wall.setLayer(8);
    dl::CharacterController& c = runner({0.f, 0.01f, 0.f});
    // Only this pair of layers is ignored, so the ground, whose layer is unchanged, still carries
    // the runner. The fixture resets the physics settings before each test, which keeps the pair
    // from affecting others.
    dl::Physics::ignoreLayerCollision(0, 8);
    for (int i = 0; i < 10; ++i) c.move({0.f, -0.004f, 1.f});
    EXPECT_NEAR(c.transform().position().z, 10.f, 1e-3f);
    EXPECT_TRUE(c.isGrounded());
}

TEST_F(ControllerTest, StepsOntoLowLedgesOnly) {
    struct Case {
        float ledge, stepOffset;
        bool climbs;
    };
    // A ledge of 0.45 is lower than the capsule's radius, so its edge meets the rounded bottom.
    // The step offset must still decide, and an offset of 0 must refuse even 0.2.
    const Case cases[] = {{0.2f, 0.3f, true}, {0.45f, 0.3f, false}, {0.2f, 0.f, false}};
    for (const Case& k : cases) {
        dl::SceneObject& floor = box("ground", {0.f, -0.5f, 0.f}, {20.f, 1.f, 40.f});
        dl::SceneObject& ledge = box("ledge", {0.f, k.ledge / 2.f, 10.f}, {20.f, k.ledge, 10.f});
        dl::CharacterController& c = runner({0.f, 0.01f, 0.f});
        c.setStepOffset(k.stepOffset);
        for (int i = 0; i < 60; ++i) c.move({0.f, -0.05f, 0.2f});
        Vec3 p = c.transform().position();
        // The ledge begins at z = 5. A blocked runner stays short of that, while a climbing one
        // covers up to 60 * 0.2 = 12, so z = 6 separates the two.
        EXPECT_EQ(p.z > 6.f, k.climbs) << k.ledge << " " << k.stepOffset << " z " << p.z;
        if (k.climbs) {
            EXPECT_NEAR(p.y, k.ledge + 0.01f, 0.01f);
        }
        EXPECT_TRUE(c.isGrounded());
        for (auto* o : {&floor, &ledge, &c.object()}) dl::SceneObject::destroy(o);
        step();
    }
}

TEST_F(ControllerTest, NonFiniteInputsChangeNothing) {
    ground();
    dl::CharacterController& c = runner({0.f, 0.01f, 0.f});
    c.move({0.f, -0.004f, 0.f});
    const Vec3 standing = c.transform().position();
    const float inf = std::numeric_limits<float>::infinity();
    // The second vector has a usable z of 1, which must not be applied either: one bad component
    // rejects the whole move and leaves the grounded state as it was.
    for (Vec3 bad : {Vec3{inf, 0.f, 0.f}, Vec3{0.f, std::nanf(""), 1.f}}) {
        c.move(bad);
        EXPECT_EQ(c.transform().position(), standing);
        EXPECT_TRUE(c.isGrounded());
    }
    dl::RaycastHit hit;
    EXPECT_FALSE(dl::Physics::raycast({0.f, inf, 0.f}, {0, -1, 0}, hit));
    // A zero direction gives no ray to follow, so it finds nothing even with the ground right
    // below.
    EXPECT_FALSE(dl::Physics::raycast({0.f, 1.f, 0.f}, {0, 0, 0}, hit));
}
