/*
 * Throws a weapon into a small scene and checks what its forward ray breaks, what a collision does
 * to it, and when it disappears. The Weapon fixture places every object on the line x = 0, y = 1,
 * so the z values alone decide distances. Each test throws, runs frames, then reads the object
 * references, which turn false once their object is destroyed, and the saved counters.
 * WeaponHitsObstacle adds collisions that are delivered by hand, so those tests do not depend on
 * the physics step finding a contact.
 */
#include <string>

#include "RunUiFixture.h"
#include "engine/core/Dispatch.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSubsystem.h"
#include "engine/physics/Rigidbody.h"
#include "persistence/PrefsKeys.h"

namespace run_ui_test {
namespace {

using dl::Prefs;

class Weapon : public RunUiTest {
  protected:
    Weapon() { engine.addSubsystem(physics); }
    // The scene goes while the physics service it uses is still there.
    ~Weapon() override { engine.shutdown(); }

    // A thrown weapon as the run controller clones it: a small solid box, no rotation.
    ShurikenController& throwAt(float z, float speed = 0.f) {
        // The default speed of zero keeps the weapon where it was put, so only its ray can reach a
        // target. The `weapon` reference follows the latest throw; with two throws the first is no
        // longer tracked.
        dl::SceneObject& w = object("shuriken0");
        w.transform().setPosition({0.f, 1.f, z});
        w.addComponent<dl::BoxCollider>(dl::Vec3(0.3f));
        auto& s = w.addComponent<ShurikenController>();
        s.speed = speed;
        // The effect is a factory that notes the object it makes, so a null `sparks` means that
        // the weapon never shattered.
        s.particalEffect = dl::Template("Sparks", [this]() -> dl::SceneObject& {
            dl::SceneObject& o = dl::SceneObject::create("Sparks");
            sparks = &o;
            return o;
        });
        weapon = &w;
        return s;
    }
    dl::SceneObject& prop(const std::string& name, const std::string& tag, float z,
                          bool trigger = true) {
        dl::SceneObject& o = object(name);
        o.setTag(tag);
        o.transform().setPosition({0.f, 1.f, z});
        // The box is one unit deep around its centre, so the face that the ray meets lies half a
        // unit nearer than `z`.
        o.addComponent<dl::BoxCollider>(dl::Vec3(1.f)).setTrigger(trigger);
        return o;
    }

    dl::PhysicsSubsystem physics;
    dl::ObjectRef weapon;
    dl::ObjectRef sparks;
};

// One kind of breakable: its tag, the saved counter it changes, and the static position the weapon
// writes when it breaks one.
struct BreakCase {
    const char* tag;
    std::string_view counterKey;
    dl::Vec3* brokenAt;
};

class WeaponBreaks : public Weapon, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(WeaponBreaks, TheRayBreaksABreakableFiveUnitsAhead) {
    // The centre is 5 ahead but the near face is at 14.5, only 4.5 from the weapon.
    dl::ObjectRef target = &prop("Breakable", GetParam().tag, 15.f);
    throwAt(10.f);
    engine.runFrames(1);
    EXPECT_FALSE(target);
    EXPECT_FALSE(weapon);
    EXPECT_EQ(*GetParam().brokenAt, dl::Vec3(0.f, 1.f, 15.f));
    // Breaking counts down: from an absent counter, read as 0, one break leaves -1.
    EXPECT_EQ(Prefs::getInt(GetParam().counterKey, 0), -1);
}

// The tag doubles as the test's name suffix, so it may hold only characters that GoogleTest
// accepts in names.
INSTANTIATE_TEST_SUITE_P(
    Table, WeaponBreaks,
    ::testing::Values(BreakCase{"Barrel", PrefsKeys::kDailyMissionDestroyBarrelCount,
                                &ShurikenController::brokenBarrrel},
                      BreakCase{"Pots", PrefsKeys::kDailyMissionDestroyPotsCount,
                                &ShurikenController::brokenPot}),
    [](const auto& info) { return std::string(info.param.tag); });

TEST_F(Weapon, ABarrelFurtherAheadBreaksWhenTheRayReachesIt) {
    dl::ObjectRef barrel = &prop("Barrel", "Barrel", 16.7f);  // near face 6.2 ahead
    throwAt(10.f, 30.f);  // half a unit per frame, moved before each look
    // After two frames the weapon is at 11 and the face at 16.2 is 5.2 away, out of reach. The
    // third frame brings it to 11.5, leaving 4.7, so the reach must lie between those two
    // distances.
    engine.runFrames(2);
    EXPECT_TRUE(barrel);
    engine.runFrames(1);
    EXPECT_FALSE(barrel);
}

TEST_F(Weapon, TheRunControllerPutsTheBrokenBarrelWhereTheBarrelStood) {
    dl::SceneObject& holder = object("GameController");
    holder.setTag("GameController");
    auto& controller = holder.addComponent<GameControllerQLMTONE>();
    controller.PlayerPosition = &object("Runner");
    controller.brokenBarrel = dl::Template("BrokenBarrel", []() -> dl::SceneObject& {
        return dl::SceneObject::create("BrokenBarrel");
    });
    prop("Barrel", "Barrel", 13.f);
    throwAt(10.f);
    // Breaking the barrel and placing its broken copy must both happen within this single frame.
    engine.runFrames(1);
    ASSERT_TRUE(controller.barrel);
    EXPECT_EQ(controller.barrel->transform().position(), dl::Vec3(0.f, 1.f, 13.f));
}

TEST_F(Weapon, TwoWeaponsOnOneBarrelBreakItOnce) {
    dl::ObjectRef barrel = &prop("Barrel", "Barrel", 13.f);
    throwAt(10.f);
    throwAt(10.5f);
    // The near face at 12.5 is 2.5 from one weapon and 2 from the other, so both can see it in the
    // same frame. The counter must still drop by one, not two.
    engine.runFrames(1);
    EXPECT_FALSE(barrel);
    EXPECT_EQ(Prefs::getInt(PrefsKeys::kDailyMissionDestroyBarrelCount, 0), -1);
}

TEST_F(Weapon, ACoinInFrontHidesTheBarrel) {
    // The barrel's face is only 3.5 ahead, well in reach, but the coin's face at 11.5 comes first
    // and stops the ray even though it is a trigger.
    dl::ObjectRef coin = &prop("Coin", "Coin", 12.f);
    dl::ObjectRef barrel = &prop("Barrel", "Barrel", 14.f);
    throwAt(10.f);
    engine.runFrames(3);
    EXPECT_TRUE(barrel);
    EXPECT_TRUE(coin);
    EXPECT_TRUE(weapon);
    EXPECT_EQ(Prefs::getInt(PrefsKeys::kDailyMissionDestroyBarrelCount, 0), 0);
}

TEST_F(Weapon, BreakingDoesNotCountForTheRunnersMissions) {
    prop("Barrel", "Barrel", 12.f);
    throwAt(10.f);
    engine.runFrames(1);
    // The daily counter and this one are separate keys; a weapon's break must leave this one
    // untouched.
    EXPECT_EQ(Prefs::getInt(PrefsKeys::kMissionDestroyBarrelCount, 0), 0);
}

TEST_F(Weapon, LivesTwoSecondsAtMost) {
    throwAt(10.f, 1.f);
    // The two checks, at 1.9 and 2.1 seconds, bracket the lifetime.
    engine.runSeconds(1.9);
    EXPECT_TRUE(weapon);
    engine.runSeconds(0.2);
    EXPECT_FALSE(weapon);
}

TEST_F(Weapon, FliesAlongItsForwardAxisAtItsSpeed) {
    throwAt(0.f, 30.f);
    engine.runSeconds(1.0);
    // The tolerance is slightly more than one frame's step of 0.5.
    EXPECT_NEAR(weapon->transform().position().z, 30.f, 0.6f);
}

TEST_F(Weapon, LeavingTheViewDestroysIt) {
    throwAt(0.f);
    engine.runFrames(1);
    dl::Dispatch::becameInvisible(*weapon);
    engine.runFrames(1);
    EXPECT_FALSE(weapon);
}

class WeaponHitsObstacle : public Weapon {
  protected:
    // A sword obstacle hanging under an obstacle group, as the obstacle templates build it.
    dl::SceneObject& sword(const std::string& name = "SwordLeft") {
        dl::SceneObject& group = object("ObstacleGroup");
        dl::SceneObject& s = prop(name, "Obstacle", 20.f, false);
        s.transform().setParent(&group.transform(), true);
        return s;
    }
    // Needs a living weapon, so call it after throwAt. A null `body` stands for an obstacle
    // without a rigidbody.
    void hit(dl::SceneObject& obstacle, dl::Rigidbody* body = nullptr) {
        dl::Collision c;
        c.collider = obstacle.getComponent<dl::BoxCollider>();
        c.rigidbody = body;
        dl::Dispatch::collisionEnter(*weapon, c);
    }
};

TEST_F(WeaponHitsObstacle, ShattersAndKnocksTheSwordAway) {
    ShurikenController& s = throwAt(19.f);
    // The weapon gets its first frame before the sword exists, so nothing can happen between them
    // until hit() is called.
    engine.runFrames(1);
    dl::ObjectRef target = &sword();
    hit(*target);
    EXPECT_TRUE(dl::Log::contains("Shriken touches"));
    ASSERT_TRUE(sparks);
    EXPECT_EQ(sparks->transform().position(), dl::Vec3(0.f, 1.f, 16.5f));
    EXPECT_EQ(target->transform().parent(), nullptr);
    EXPECT_NE(target->getComponent<dl::Rigidbody>(), nullptr);
    // The collider is off at once, while the weapon itself lasts until the next frame. `s` must
    // not be used after that frame.
    EXPECT_FALSE(s.getComponent<dl::BoxCollider>()->enabled());
    engine.runFrames(1);
    EXPECT_FALSE(weapon);
    engine.runSeconds(0.5);
    EXPECT_FALSE(sparks);
    engine.runSeconds(1.0);
    EXPECT_TRUE(target);
    EXPECT_GT(target->transform().position().z, 20.f);  // pushed along the run
    // The sword is still there about 1.5 seconds after the hit and must be gone by about 3.1.
    engine.runSeconds(1.6);
    EXPECT_FALSE(target);
}

TEST_F(WeaponHitsObstacle, ASwordWithABodyOfItsOwnStaysPut) {
    throwAt(19.f);
    engine.runFrames(1);
    dl::SceneObject& target = sword();
    // Passing the sword's own body in the collision is what spares it from being detached; the
    // weapon is destroyed all the same.
    auto& body = target.addComponent<dl::Rigidbody>();
    body.setKinematic(true);
    hit(target, &body);
    EXPECT_NE(target.transform().parent(), nullptr);
    engine.runFrames(1);
    EXPECT_FALSE(weapon);
}

TEST_F(WeaponHitsObstacle, OtherObstaclesOnlyShatterIt) {
    throwAt(19.f);
    engine.runFrames(1);
    // Same tag and same parent as a sword, so only the name tells the weapon not to knock it away.
    dl::SceneObject& wall = sword("Wall");
    hit(wall);
    EXPECT_NE(wall.transform().parent(), nullptr);
    EXPECT_EQ(wall.getComponent<dl::Rigidbody>(), nullptr);
    engine.runFrames(1);
    EXPECT_FALSE(weapon);
}

TEST_F(WeaponHitsObstacle, NonObstaclesAreIgnored) {
    throwAt(19.f);
    engine.runFrames(1);
    // The name starts like a sword's but the tag is not "Obstacle", which shows that the tag
    // decides first.
    dl::SceneObject& rail = prop("SwordRail", "Untagged", 20.f, false);
    hit(rail);
    engine.runFrames(1);
    EXPECT_TRUE(weapon);
    EXPECT_FALSE(sparks);
}

}  // namespace
}  // namespace run_ui_test
