/*
 * Runs rigidbodies and moved colliders through fixed 0.02 s steps and checks their motion, their
 * contact notices and how rays and controllers see them. Objects get a ContactLog where notices
 * matter, and the shared journal is then compared with the exact lines expected, so a missing,
 * repeated or reordered notice fails the test. Some objects are moved by forces and gravity,
 * others through their transforms; for the latter, contacts follow from the path between one step
 * and the next. One test repeats a whole simulation and demands equal positions.
 */
#include <algorithm>

#include "tests/physics/PhysicsTestKit.h"

using namespace physics_test;
using dl::Vec3;

namespace {
class RigidbodyTest : public PhysicsTest {};
}  // namespace

TEST_F(RigidbodyTest, FallsAndHitsTheGroundOnce) {
    dl::SceneObject& ground = box("ground", {0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f});
    // Both sides carry a log, so a single contact writes two lines, one from each listener.
    ground.addComponent<ContactLog>(journal);
    dl::SceneObject& crate = box("crate", {0.f, 5.f, 0.f}, {1.f, 1.f, 1.f});
    crate.addComponent<ContactLog>(journal);
    auto& body = crate.addComponent<dl::Rigidbody>();
    step();
    EXPECT_LT(crate.transform().position().y, 5.f);
    EXPECT_LT(body.velocity().y, 0.f);
    // About three seconds, enough to land and then lie still. The exact journal below shows that
    // neither the landing nor the rest reports the contact again.
    step(150);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
    // The crate hears the ground (no body); the ground hears the crate's body.
    EXPECT_EQ(journal, (Journal{"ground collide-body crate", "crate collide ground"}));
}

TEST_F(RigidbodyTest, WithoutGravityItStays) {
    dl::SceneObject& crate = box("crate", {0.f, 5.f, 0.f}, {1.f, 1.f, 1.f});
    crate.addComponent<dl::Rigidbody>().setUseGravity(false);
    step(50);
    // Compared exactly: without gravity or force not even a rounding drift is allowed.
    EXPECT_EQ(crate.transform().position(), (Vec3{0.f, 5.f, 0.f}));
}

TEST_F(RigidbodyTest, SwordKnockedAwayAlongZ) {
    // A sword hanging from its obstacle: detached, given a body and pushed, in one go.
    dl::SceneObject& obstacle = dl::SceneObject::create("obstacle");
    obstacle.transform().setPosition({0.f, 0.f, 20.f});
    dl::SceneObject& sword = box("Sword", {0.f, 2.f, 20.f}, {0.2f, 2.f, 0.2f});
    sword.transform().setParent(&obstacle.transform());
    step();
    // Detaching, adding the body and pushing all come before the next step, so that one step must
    // already act on all three.
    sword.transform().setParent(nullptr);
    auto& body = sword.addComponent<dl::Rigidbody>();
    body.addForce({0.f, 0.f, 3800.f});
    step();
    // Force over one 0.02 s step on a unit mass: 76 units per second along +z.
    EXPECT_NEAR(body.velocity().z, 76.f, 0.01f);
    EXPECT_NEAR(sword.transform().position().z, 20.f + 76.f * 0.02f, 0.01f);
    step(24);
    // These 25 steps make 0.5 s, so the sword travels 38 units to z = 58. That holds only if the
    // force acts for the first step alone and nothing slows the sword afterwards.
    EXPECT_NEAR(sword.transform().position().z, 20.f + 76.f * 0.5f, 0.05f);
    EXPECT_LT(sword.transform().position().y, 2.f);
}

TEST_F(RigidbodyTest, KinematicBodyMovesWithItsTransformAndCollides) {
    dl::SceneObject& wall = box("wall", {0.f, 0.f, 5.f}, {4.f, 4.f, 1.f});
    wall.addComponent<ContactLog>(journal);
    dl::SceneObject& weapon = box("weapon", {0.f, 0.f, 0.f}, {0.3f, 0.3f, 0.3f});
    weapon.addComponent<dl::Rigidbody>().setKinematic(true);
    weapon.addComponent<ContactLog>(journal);
    for (int i = 0; i < 20 && journal.empty(); ++i) {
        // The weapon reaches 0.15 ahead of its centre and the wall's face is at 4.5. At z = 4 its
        // front is at 4.15 and still clear; at 4.5 it overlaps, the journal fills and the loop
        // ends.
        weapon.transform().translate({0.f, 0.f, 0.5f});
        step();
    }
    EXPECT_EQ(journal, (Journal{"wall collide-body weapon", "weapon collide wall"}));
    EXPECT_NEAR(weapon.transform().position().z, 4.5f, 0.5f);  // not pushed back
}

TEST_F(RigidbodyTest, FastMovingSolidMeetsWhatItSkipsOver) {
    // 60 units per second in 0.02 s steps: 1.2 units a step across a 0.2-thick obstacle.
    dl::SceneObject& wall = box("wall", {0.f, 0.f, 3.f}, {4.f, 4.f, 0.2f});
    wall.addComponent<ContactLog>(journal);
    dl::SceneObject& weapon = box("weapon", {0.f, 0.f, 0.f}, {0.2f, 0.2f, 0.2f});
    // A step before the first move gives the weapon a known starting place for its path.
    step();
    for (int i = 0; i < 5; ++i) {
        // The weapon goes from z = 2.4, front at 2.5, to z = 3.6, back at 3.5. The wall lies
        // between 2.9 and 3.1, so no step ends in an overlap and only the path can reveal the
        // contact.
        weapon.transform().translate({0.f, 0.f, 1.2f});
        step();
    }
    // The line reads "collide", not "collide-body", because the weapon has no rigidbody.
    EXPECT_EQ(journal, (Journal{"wall collide weapon"}));
}

TEST_F(RigidbodyTest, SameInputsSameResults) {
    // Each call builds a subsystem and an engine of its own, declared in the fixture's order so
    // that the engine is destroyed first.
    auto trace = [] {
        dl::PhysicsSubsystem physics;
        dl::Engine engine;
        engine.addSubsystem(physics);
        dl::SceneObject::create("ground").addComponent<dl::BoxCollider>(Vec3{20.f, 1.f, 20.f});
        std::vector<dl::SceneObject*> crates;
        for (int i = 0; i < 5; ++i) {
            dl::SceneObject& o = dl::SceneObject::create("crate");
            // Neighbours are 0.3 apart in x and 1.1 in y, so the unit crates start clear of each
            // other but overlap sideways and land on one another.
            o.transform().setPosition(
                {0.3f * static_cast<float>(i), 2.f + 1.1f * static_cast<float>(i), 0.f});
            o.addComponent<dl::BoxCollider>(Vec3{1.f});
            o.addComponent<dl::Rigidbody>();
            crates.push_back(&o);
        }
        // A sideways push on the middle crate brings motion across the pile into the comparison
        // too.
        crates[2]->getComponent<dl::Rigidbody>()->addForce({500.f, 0.f, 0.f});
        std::vector<Vec3> out;
        for (int i = 0; i < 120; ++i) {
            engine.frame(0.02f);
            // Every step is recorded, 5 crates over 120 steps, so a difference that later evens
            // out is still caught.
            for (auto* o : crates) out.push_back(o->transform().position());
        }
        return out;
    };
    std::vector<Vec3> first = trace();
    // Equality is exact, with no tolerance.
    EXPECT_EQ(first, trace());
}

TEST_F(RigidbodyTest, TriggerChildRidesWithTheBody) {
    dl::SceneObject& ball = dl::SceneObject::create("ball");
    ball.transform().setPosition({0.f, 10.f, 0.f});
    ball.addComponent<dl::SphereCollider>(0.5f);
    ball.addComponent<dl::Rigidbody>();
    ball.addComponent<ContactLog>(journal);
    dl::SceneObject& sensor = dl::SceneObject::create("sensor");
    sensor.transform().setParent(&ball.transform(), false);
    sensor.addComponent<dl::SphereCollider>(1.f).setTrigger(true);
    box("zone", {0.f, 3.f, 0.f}, {4.f, 1.f, 4.f}, true);
    // Two seconds take the ball from y = 10 through the zone at 2.5 to 3.5 and out below it, as
    // nothing is there to stop it.
    step(100);
    // Ball and sensor both pass through the zone; the ball's object hears it once.
    int enters = static_cast<int>(std::count(journal.begin(), journal.end(), "ball enter zone"));
    int leaves = static_cast<int>(std::count(journal.begin(), journal.end(), "ball leave zone"));
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(leaves, 1);
    // The sensor has no body of its own, so it can only have come down by following its parent.
    EXPECT_LT(sensor.transform().position().y, 2.f);
}

TEST_F(RigidbodyTest, RaysAndControllersMeetABodysColliders) {
    box("ground", {0.f, -0.5f, 0.f}, {20.f, 1.f, 40.f});
    dl::SceneObject& crate = box("crate", {0.f, 0.5f, 5.f}, {2.f, 1.f, 1.f});
    dl::SceneObject& lid = box("lid", {0.f, 1.25f, 5.f}, {2.f, 0.5f, 1.f});
    lid.transform().setParent(&crate.transform());
    crate.addComponent<dl::Rigidbody>().setMass(1000.f);
    step(5);
    dl::RaycastHit hit;
    // The crate's top is at y = 1 and the lid spans 1 to 1.5, so a ray at 1.25 can meet only the
    // lid.
    ASSERT_TRUE(dl::Physics::raycast({0.f, 1.25f, 0.f}, {0, 0, 1}, hit, 10.f));
    EXPECT_EQ(hit.object().name(), "lid");
    EXPECT_NEAR(hit.distance, 4.5f, 0.02f);
    // The lid has no rigidbody. The hit names the lid as its object but gives the parent's body,
    // which the lid's collider belongs to.
    EXPECT_EQ(hit.rigidbody(), crate.getComponent<dl::Rigidbody>());
    dl::CharacterController& c = runner({0.f, 0.01f, 0.f});
    c.object().addComponent<ContactLog>(journal);
    c.move({0.f, -0.004f, 5.f});
    auto heard = [&](const char* line) {
        return std::find(journal.begin(), journal.end(), line) != journal.end();
    };
    // The front faces of crate and lid are flush at z = 4.5 and the capsule is tall enough to meet
    // both, so either may be reported.
    EXPECT_TRUE(heard("runner hit crate") || heard("runner hit lid"));
    EXPECT_NEAR(c.transform().position().z, 4.5f - 0.51f, 0.03f);
}

TEST_F(RigidbodyTest, PlacedOnceRestsAgainAndKeepsItsContacts) {
    dl::SceneObject& zone = box("zone", {0.f, 0.f, 0.f}, {4.f, 4.f, 4.f}, true);
    zone.addComponent<ContactLog>(journal);
    dl::SceneObject& prop = box("prop", {0.f, 0.f, 10.f}, {1.f, 1.f, 1.f});
    step();
    prop.transform().setPosition({0.f, 0.f, 0.f});  // placed once, into the zone
    // Neither object has a body. After the single jump the prop stands still for 120 steps, and
    // coming to rest must not be taken for leaving.
    step(120);
    EXPECT_EQ(journal, (Journal{"zone enter prop"}));  // entered once, never left at rest
    prop.transform().setPosition({0.f, 0.f, 10.f});
    step(2);  // the step's path starts in the zone: left at the next
    EXPECT_EQ(journal, (Journal{"zone enter prop", "zone leave prop"}));
}
