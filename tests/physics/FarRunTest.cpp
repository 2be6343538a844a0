/*
 * Plays one scripted run near the world's origin and again 150000 units out, then compares the two
 * outcomes, so that distance changes neither the motion nor the contacts. run() builds the scene
 * relative to z0, drives the runner with a move and a frame per pass, and returns an end position
 * with z0 taken off. The second test checks how the physics origin shifts in whole thousands while
 * callers keep using world coordinates.
 */
#include <cmath>

#include "tests/physics/PhysicsTestKit.h"

using namespace physics_test;
using dl::Vec3;

namespace {

class FarRunTest : public PhysicsTest {
  protected:
    struct Outcome {
        Vec3 end;  // relative to the start
        bool grounded;
        int coins, crashes;
        bool slid = false;
    };

    // A short run: ground, a wall to slide along, coins to pick, a crash at the end.
    Outcome run(float z0) {
        box("ground", {0.f, -0.5f, z0 + 100.f}, {20.f, 1.f, 300.f});
        box("wall", {1.5f, 1.f, z0 + 20.f}, {1.f, 2.f, 20.f});
        for (int i = 0; i < 10; ++i)
            box("coin", {0.f, 1.f, z0 + 5.f + 4.f * static_cast<float>(i)}, {0.3f, 0.3f, 0.3f},
                true);
        box("obstacle", {0.f, 1.f, z0 + 60.f}, {8.f, 2.f, 1.f}).setTag("Obstacle");
        dl::CharacterController& c = runner({0.f, 0.01f, z0});
        struct Count final : dl::Behaviour {
            int coins = 0, crashes = 0;
            void onTriggerEnter(dl::Collider&) override { ++coins; }
            void onControllerHit(const dl::ControllerHit& h) override {
                crashes += h.object().tagContains("Obstacle") ? 1 : 0;
            }
        };
        auto& counts = c.object().addComponent<Count>();
        float vy = 0.f;
        bool slid = false;
        for (int i = 0; i < 100; ++i) {
            // The flags read here belong to the previous move. The wall ends at z0 + 30, so the
            // limit keeps the later crash into the obstacle from counting as a slide.
            slid |= dl::hasFlag(c.collisionFlags(), dl::CollisionFlags::Sides) &&
                    c.transform().position().z < z0 + 30.f;
            vy = c.isGrounded() ? 0.f : vy;
            // Gravity is added even when grounded, so a standing runner still moves 0.4 * 0.02 =
            // 0.008 down and keeps touching the ground.
            vy -= 20.f * 0.02f;
            // Each pass asks for 0.9 units of z, 90 in all, so the runner reaches the obstacle's
            // face at z0 + 59.5 with passes to spare.
            c.move(Vec3{2.f, vy, 45.f} * 0.02f);  // drifting into the wall, sliding along it
            step();
        }
        Outcome o{c.transform().position() - Vec3{0.f, 0.f, z0}, c.isGrounded(), counts.coins,
                  counts.crashes};
        o.slid = slid;
        return o;
    }
};

}  // namespace

TEST_F(FarRunTest, OneHourOutBehavesAsTheFirstMinute) {
    Outcome nearOrigin = run(0.f);
    // A fresh world for the far run, so nothing of the first is in the way.
    for (auto* name : {"ground", "wall", "obstacle", "runner"})
        dl::SceneObject::destroy(dl::SceneObject::find(name));
    // The coins share one name and were given no tag of their own, so they are gathered by the
    // default tag.
    for (auto* o : dl::SceneObject::findAllWithTag("Untagged")) dl::SceneObject::destroy(o);
    step();
    // A leftover collider would make the runs differ for reasons other than distance, so the test
    // stops here if one remains.
    ASSERT_EQ(physics.colliderCount(), 0u);
    Outcome far = run(150000.f);
    EXPECT_EQ(physics.simulationOrigin().z, 150000.f);
    // Positions out there are only as fine as a float allows (1/64 unit).
    EXPECT_NEAR(far.end.x, nearOrigin.end.x, 0.02f);
    // The tolerance of 0.02 is just wider than that 1/64, about 0.0156.
    EXPECT_NEAR(far.end.y, nearOrigin.end.y, 0.02f);
    EXPECT_NEAR(far.end.z, nearOrigin.end.z, 0.02f);
    EXPECT_EQ(far.grounded, nearOrigin.grounded);
    EXPECT_EQ(far.coins, nearOrigin.coins);
    EXPECT_EQ(far.crashes, nearOrigin.crashes);
    EXPECT_EQ(far.slid, nearOrigin.slid);
    EXPECT_TRUE(nearOrigin.slid);
    // Past the wall the sideways drift goes on and takes the runner off the later coins, so fewer
    // than ten is normal.
    EXPECT_GE(nearOrigin.coins, 5);
    EXPECT_GE(nearOrigin.crashes, 1);
    EXPECT_NEAR(nearOrigin.end.z, 59.5f - 0.51f, 0.02f);
}

TEST_F(FarRunTest, OriginFollowsTheRunnerInThousands) {
    dl::CharacterController& c = runner({0.f, 0.f, 0.f});
    step();
    EXPECT_EQ(physics.simulationOrigin(), Vec3{0.f});
    c.transform().setPosition({0.f, 0.f, 1500.f});
    step();
    // The origin goes to the nearest thousand, and the halfway value 1500 goes up to 2000.
    EXPECT_EQ(physics.simulationOrigin(), (Vec3{0.f, 0.f, 2000.f}));
    box("barrel", {0.f, 0.f, 1510.f}, {1.f, 1.f, 1.f});
    dl::RaycastHit hit;
    ASSERT_TRUE(dl::Physics::raycast({0.f, 0.f, 1500.f}, {0.f, 0.f, 1.f}, hit));
    // The barrel's near face is at 1510 - 0.5. The hit comes back in world coordinates although
    // the origin now lies at 2000.
    EXPECT_NEAR(hit.point.z, 1509.5f, 1e-3f);
}
