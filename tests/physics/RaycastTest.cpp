/*
 * Checks which collider a ray meets first and at what distance, across triggers, layers,
 * transforms, shapes and the caster's own volumes. Rays are cast straight after objects are
 * created or changed, with no frame in between, so queries must see the current state of the
 * scene. Expected distances run from the ray's origin to the near face of the target, half its
 * size before its centre. One test leaves physics out of the engine to fix what rays and
 * controllers do without it.
 */
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "tests/physics/PhysicsTestKit.h"

using namespace physics_test;
using dl::Vec3;

namespace {

class RaycastTest : public PhysicsTest {
  protected:
    // Along +z from the origin: a coin trigger at 3, a barrel at 6, a wall on layer 2 at 1.
    void lane() {
        box("coin", {0.f, 0.f, 3.f}, {1.f, 1.f, 1.f}, true);
        box("barrel", {0.f, 0.f, 6.f}, {1.f, 1.f, 1.f});
        // The near face is at z = 1, in front of the coin, so the ghost wins whenever the mask
        // lets its layer through.
        box("ghost", {0.f, 0.f, 1.5f}, {1.f, 1.f, 1.f}).setLayer(dl::kIgnoreRaycastLayer);
    }
};

}  // namespace

TEST_F(RaycastTest, NearestHitAmongTriggersSolidsAndLayers) {
    lane();
    struct Case {
        const char* what;
        Vec3 origin, direction;
        // Measured in world units, not in multiples of the direction's length.
        float maxDistance;
        dl::LayerMask mask;
        const char* expected;  // null: no hit
        float distance;
    };
    // From z = 4 the barrel's face at 5.5 is 1.5 away, so a reach of 1.4 just misses it. From z =
    // 3 the ray starts within the coin, which is then passed over, and the barrel is 2.5 away.
    // Coming back from z = 9, the far face at 6.5 is hit, again at 2.5.
    const Case cases[] = {
        {"a coin in front of a barrel hides it",
         {0, 0, 0},
         {0, 0, 1},
         10.f,
         dl::kDefaultRaycastLayers,
         "coin",
         2.5f},
        {"the ignore-ray layer is skipped by default",
         {0, 0, 0},
         {0, 0, 1},
         10.f,
         dl::kDefaultRaycastLayers,
         "coin",
         2.5f},
        {"all layers see it", {0, 0, 0}, {0, 0, 1}, 10.f, dl::kAllLayers, "ghost", 1.f},
        {"past the coin the barrel shows",
         {0, 0, 4},
         {0, 0, 1},
         10.f,
         dl::kDefaultRaycastLayers,
         "barrel",
         1.5f},
        {"too short", {0, 0, 4}, {0, 0, 1}, 1.4f, dl::kDefaultRaycastLayers, nullptr, 0.f},
        {"direction need not be unit",
         {0, 0, 4},
         {0, 0, 7},
         10.f,
         dl::kDefaultRaycastLayers,
         "barrel",
         1.5f},
        {"starting inside the coin sees the barrel",
         {0, 0, 3},
         {0, 0, 1},
         10.f,
         dl::kDefaultRaycastLayers,
         "barrel",
         2.5f},
        {"backwards from the barrel",
         {0, 0, 9},
         {0, 0, -1},
         dl::Physics::kInfinity,
         dl::kDefaultRaycastLayers,
         "barrel",
         2.5f},
        {"sideways finds nothing", {0, 0, 0}, {1, 0, 0}, 100.f, dl::kAllLayers, nullptr, 0.f},
    };
    for (const Case& k : cases) {
        dl::RaycastHit hit;
        bool found = dl::Physics::raycast(k.origin, k.direction, hit, k.maxDistance, k.mask);
        ASSERT_EQ(found, k.expected != nullptr) << k.what;
        // After a miss there is no hit to read, so the remaining checks are skipped.
        if (!found) continue;
        EXPECT_EQ(hit.object().name(), k.expected) << k.what;
        EXPECT_NEAR(hit.distance, k.distance, 1e-3f) << k.what;
        // The direction is normalised first, since one case uses a length of 7; without that the
        // expected point would lie 7 times too far along.
        Vec3 point = k.origin + glm::normalize(k.direction) * k.distance;
        EXPECT_NEAR(glm::length(hit.point - point), 0.f, 1e-3f) << k.what;
    }
}

TEST_F(RaycastTest, SeesCollidersAsTheyStandNow) {
    dl::SceneObject& barrel = box("barrel", {0.f, 0.f, 6.f}, {1.f, 1.f, 1.f});
    dl::RaycastHit hit;
    ASSERT_TRUE(dl::Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 6.f));  // no step needed
    barrel.transform().setPosition({0.f, 0.f, 20.f});
    // The near face is now at 19.5, beyond the reach of 10.
    EXPECT_FALSE(dl::Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 10.f));
    // A length of 30 around z = 20 spans 5 to 35, which brings the near face back within reach at
    // distance 5.
    barrel.getComponent<dl::BoxCollider>()->setSize({1.f, 1.f, 30.f});
    ASSERT_TRUE(dl::Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 10.f));
    EXPECT_NEAR(hit.distance, 5.f, 1e-3f);
    // The object and its collider still exist; being disabled is enough to hide the collider from
    // rays.
    barrel.getComponent<dl::BoxCollider>()->setEnabled(false);
    EXPECT_FALSE(dl::Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 10.f));
}

TEST_F(RaycastTest, FollowsParentsScaleAndShapes) {
    dl::SceneObject& parent = dl::SceneObject::create("parent");
    parent.transform().setPosition({0.f, 0.f, 10.f});
    parent.transform().setLocalScale({2.f, 2.f, 2.f});
    dl::SceneObject& child = dl::SceneObject::create("child");
    // The parent's scale of 2 must act on both the child's offset and its radius, or the ray would
    // meet the sphere at another distance.
    child.transform().setParent(&parent.transform(), false);
    child.transform().setLocalPosition({0.f, 0.f, -1.f});  // world z 8
    child.addComponent<dl::SphereCollider>(0.5f);          // world radius 1
    dl::SceneObject& pole = dl::SceneObject::create("pole");
    pole.transform().setPosition({3.f, 0.f, 0.f});
    // The capsule spans y = 0 to 4, with straight sides between 0.25 and 3.75. The ray at y = 3
    // therefore meets a side at x = 3 - 0.25 = 2.75, and the one at y = 4.5 passes over the top.
    pole.addComponent<dl::CapsuleCollider>(0.25f, 4.f, Vec3{0.f, 2.f, 0.f});
    dl::RaycastHit hit;
    ASSERT_TRUE(dl::Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.object().name(), "child");
    // The sphere's centre is at 8 and its world radius is 1, so its surface starts at 7.
    EXPECT_NEAR(hit.distance, 7.f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
    ASSERT_TRUE(dl::Physics::raycast({0, 3.f, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.object().name(), "pole");
    EXPECT_NEAR(hit.distance, 2.75f, 1e-3f);
    EXPECT_FALSE(dl::Physics::raycast({0, 4.5f, 0}, {1, 0, 0}, hit));
}

// A plain TEST, because the fixture would add the physics subsystem to its engine.
TEST(RaycastWithoutPhysics, FindsNothing) {
    dl::Log::setEcho(false);
    dl::Engine engine;
    dl::SceneObject::create("barrel").addComponent<dl::BoxCollider>(Vec3{1.f});
    dl::RaycastHit hit;
    EXPECT_FALSE(dl::Physics::raycast({0, 0, -5}, {0, 0, 1}, hit));
    auto& c = dl::SceneObject::create("runner").addComponent<dl::CharacterController>();
    c.move({0.f, 0.f, 10.f});  // moves freely through the box
    EXPECT_EQ(c.transform().position().z, 10.f);
    EXPECT_FALSE(c.isGrounded());
}

TEST_F(RaycastTest, ProbesFromTheRunnerSkipItsOwnVolumes) {
    box("ground", {0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f});
    box("Obstacle", {-3.f, 1.f, 0.f}, {1.f, 2.f, 1.f});
    dl::CharacterController& c = runner({0.f, 0.01f, 0.f});  // standing, a skin above
    dl::SceneObject& sensor = dl::SceneObject::create("sensor");
    sensor.transform().setParent(&c.transform(), false);
    // The sensor spans x = -0.5 to 0.5 and y = 0 to 2 around the runner, so the side probe below
    // starts inside both it and the capsule. Rays see triggers, so neither volume may be returned
    // in place of the obstacle.
    sensor.addComponent<dl::BoxCollider>(Vec3{1.f, 2.f, 1.f}, Vec3{0.f, 1.f, 0.f}).setTrigger(true);
    dl::RaycastHit hit;
    // The ground probe from the feet (the capsule's bottom) and a side probe from the middle.
    ASSERT_TRUE(dl::Physics::raycast(c.transform().position(), {0, -1, 0}, hit, 5.f));
    EXPECT_EQ(hit.object().name(), "ground");
    // The distance is the skin gap alone: feet at 0.01, ground at 0.
    EXPECT_NEAR(hit.distance, 0.01f, 1e-3f);
    ASSERT_TRUE(dl::Physics::raycast({0.f, 1.f, 0.f}, {-1, 0, 0}, hit, 8.f));
    EXPECT_EQ(hit.object().name(), "Obstacle");
    // The obstacle's near face is at x = -3 + 0.5 = -2.5.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
}
