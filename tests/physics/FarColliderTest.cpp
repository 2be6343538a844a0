// Colliders resting far from anything that moves are kept out of the simulation's own search
// structures until they come near. Nothing may tell: every query still meets them.
#include <algorithm>

#include "tests/physics/PhysicsTestKit.h"

#include "engine/physics/RaycastHit.h"

using namespace physics_test;
using dl::Vec3;

namespace {

class FarColliderTest : public PhysicsTest {
  protected:
    // A runner at the start of a long ground, a wall and a row of coins far down the track.
    dl::CharacterController& track(float farZ) {
        box("ground", {0.f, -0.5f, farZ / 2.f}, {20.f, 1.f, farZ + 100.f});
        box("wall", {0.f, 1.f, farZ}, {8.f, 2.f, 1.f}).setTag("Obstacle");
        for (int i = 0; i < 5; ++i)
            box("coin", {0.f, 1.f, farZ - 20.f + 2.f * float(i)}, {0.5f, 0.5f, 0.5f}, true);
        dl::CharacterController& c = runner({0.f, 0.01f, 0.f});
        c.object().addComponent<ContactLog>(journal);
        step(3);
        EXPECT_GE(physics.farColliderCount(), 6u) << "the wall and the coins are left out";
        return c;
    }

    int notices(const std::string& line) const {
        return int(std::count(journal.begin(), journal.end(), line));
    }
};

TEST_F(FarColliderTest, LongQueriesMeetWhatLiesFarAway) {
    track(1000.f);
    dl::RaycastHit hit;
    ASSERT_TRUE(dl::Physics::raycast({0.f, 1.f, 0.f}, {0.f, 0.f, 1.f}, hit, 2000.f));
    EXPECT_EQ(hit.collider->object().name(), "coin");  // the first of the row
    EXPECT_NEAR(hit.distance, 979.75f, 1e-2f);
    // Straight down from above the far wall: the wall, not the ground under it.
    ASSERT_TRUE(dl::Physics::raycast({0.f, 10.f, 1000.f}, {0.f, -1.f, 0.f}, hit, 20.f));
    EXPECT_EQ(hit.collider->object().name(), "wall");
}

// Running down the track, the coins and the wall are met as if they had been there all along.
TEST_F(FarColliderTest, RunningUpToFarCollidersMeetsThem) {
    dl::CharacterController& c = track(400.f);
    for (int i = 0; i < 600 && c.transform().position().z < 399.f; ++i) {
        c.move(Vec3{0.f, c.isGrounded() ? 0.f : -0.4f, 1.f});
        step();
    }
    EXPECT_NEAR(c.transform().position().z, 400.f - 0.5f - 0.5f, 0.05f) << "stopped by the wall";
    EXPECT_EQ(notices("runner enter coin"), 5);
    EXPECT_GE(notices("runner hit wall"), 1);
    EXPECT_EQ(physics.farColliderCount(), 0u) << "all near by now";
}

// A far collider that is moved, switched or given a body takes part at once.
TEST_F(FarColliderTest, AFarColliderMovedNearIsMetAtOnce) {
    box("ledge", {0.f, 0.f, 2000.f}, {4.f, 1.f, 4.f});
    dl::CharacterController& c = track(1000.f);
    dl::SceneObject* wall = dl::SceneObject::find("wall");
    wall->transform().setPosition({0.f, 1.f, 3.f});
    c.move({0.f, 0.f, 5.f});
    EXPECT_NEAR(c.transform().position().z, 3.f - 0.5f - 0.5f, 0.05f);

    dl::SceneObject& ball = dl::SceneObject::create("ball");
    ball.transform().setPosition({0.f, 5.f, 2000.f});
    ball.addComponent<dl::SphereCollider>(0.5f);
    ball.addComponent<dl::Rigidbody>();
    step(100);  // the ball falls far from the runner, onto a ledge that rested out there
    EXPECT_NEAR(ball.transform().position().y, 1.f, 0.1f);
}

}  // namespace
