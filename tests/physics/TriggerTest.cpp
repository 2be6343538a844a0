/*
 * Runs trigger boxes, solid boxes and a capsule runner through a small physics scene and checks
 * which contact notices arrive, in what order and how often. Contact logs on the objects append
 * lines such as "coin enter runner" to one journal, which the tests share with their fixture. A
 * test places objects, moves one, steps the physics so that the notices go out, and then reads the
 * journal. Comparing the whole journal also proves that nothing else was sent; counting single
 * lines leaves order open.
 */
#include <algorithm>

#include "tests/physics/PhysicsTestKit.h"

using namespace physics_test;
using dl::Vec3;

namespace {

// Matches whole lines only, wherever they stand. The cast turns the signed difference type of
// std::count into the int that the expectations compare with.
int count(const Journal& j, const std::string& line) {
    return static_cast<int>(std::count(j.begin(), j.end(), line));
}

class TriggerTest : public PhysicsTest {};

}  // namespace

TEST_F(TriggerTest, ControllerEntersAndLeavesACoinOnceEach) {
    dl::SceneObject& coin = box("coin", {0.f, 1.f, 5.f}, {1.f, 1.f, 1.f}, true);
    coin.addComponent<ContactLog>(journal);
    dl::CharacterController& c = runner({0.f, 0.f, 0.f});
    c.object().addComponent<ContactLog>(journal);
    // Sixty moves of 0.2 carry the runner from z = 0 to z = 12, well past the coin at z = 5, so
    // entering and leaving both fall inside the loop.
    for (int i = 0; i < 60; ++i) {
        c.move({0.f, 0.f, 0.2f});  // 10 units per second
        step();
    }
    // Both sides hear each notice, the earlier-made collider's object first.
    EXPECT_EQ(journal, (Journal{"coin enter runner", "runner enter coin", "coin leave runner",
                                "runner leave coin"}));
}

TEST_F(TriggerTest, FastPassThroughWithinOneStepStillEnters) {
    // 50 units per second, one step per move: the coin lies wholly between two end poses.
    dl::SceneObject& coin = box("coin", {0.f, 1.f, 1.5f}, {0.2f, 0.2f, 0.2f}, true);
    coin.addComponent<ContactLog>(journal);
    dl::CharacterController& c = runner({0.f, 0.f, 0.f});
    c.move({0.f, 0.f, 3.f});
    step();
    EXPECT_EQ(count(journal, "coin enter runner"), 1);
    // The runner stands still at z = 3 during this step, beyond the coin at 1.5. The leave is
    // checked only now, one step after the enter.
    step();
    EXPECT_EQ(count(journal, "coin leave runner"), 1);
}

TEST_F(TriggerTest, SwitchedOffTriggerSendsNothingMore) {
    enum class End { Disable, DestroyComponent, DestroyObject, Deactivate };
    // All four endings run in one scene, so each pass has to clear the journal first and remove
    // its own objects last; a leftover coin would add lines to the next pass.
    for (End end : {End::Disable, End::DestroyComponent, End::DestroyObject, End::Deactivate}) {
        journal.clear();
        dl::SceneObject& coin = box("coin", {0.f, 1.f, 0.f}, {1.f, 1.f, 1.f}, true);
        dl::SceneObject& watcher = dl::SceneObject::create("watcher");
        watcher.transform().setParent(&coin.transform());
        dl::CharacterController& c = runner({0.f, 0.f, 0.f});
        c.object().addComponent<ContactLog>(journal);
        step();
        ASSERT_EQ(journal, (Journal{"runner enter coin"}));
        // From here to the end of the pass this name hides the box() helper, so boxes have to be
        // made above this line.
        auto* box = coin.getComponent<dl::BoxCollider>();
        switch (end) {
            case End::Disable:
                box->setEnabled(false);
                break;
            case End::DestroyComponent:
                dl::SceneObject::destroy(box);
                break;
            case End::DestroyObject:
                dl::SceneObject::destroy(&coin);
                break;
            case End::Deactivate:
                coin.setActive(false);
                break;
        }
        // Takes the runner 5 units away from a coin it had entered. With a live trigger this would
        // bring a leave; here the journal must still hold just the enter, even after three steps.
        c.move({0.f, 0.f, 5.f});
        step(3);
        EXPECT_EQ(journal, (Journal{"runner enter coin"})) << static_cast<int>(end);
        dl::SceneObject::destroy(&c.object());
        // In the DestroyObject pass the coin is already destroyed and steps have run since, so the
        // reference must not be used again.
        if (end != End::DestroyObject) dl::SceneObject::destroy(&coin);
        step();
    }
}

TEST_F(TriggerTest, DestroyingTheListenerDuringEnterStopsItsNotices) {
    // Two coins entered in the same step; the runner's handler destroys the runner at the first.
    struct SelfDestruct final : dl::Behaviour {
        int heard = 0;
        void onTriggerEnter(dl::Collider&) override {
            ++heard;
            dl::SceneObject::destroy(&object());
        }
    };
    box("coin1", {0.f, 1.f, 0.f}, {1.f, 1.f, 1.f}, true);
    box("coin2", {0.f, 1.5f, 0.f}, {1.f, 1.f, 1.f}, true);
    dl::CharacterController& c = runner({0.f, 0.f, 0.f});
    auto& listener = c.object().addComponent<SelfDestruct>();
    // Both coins overlap the runner from the start, so this one step has two enters to tell. The
    // handler's destroy call must drop the second, and the listener's count is read after its
    // object was destroyed, before another step runs.
    physics.physicsStep(0.02f);
    EXPECT_EQ(listener.heard, 1);
}

TEST_F(TriggerTest, PairingRules) {
    struct Case {
        const char* what;
        bool aTrigger, aBody, aMoves;
        bool bTrigger;
        bool meet;
    };
    // Read together, the rows say that two triggers meet only if one has a body, that a plain
    // moving trigger does not notice a resting solid, and that a solid resting in a trigger is
    // noticed only if it has a body.
    const Case cases[] = {
        {"resting solid in resting trigger", false, false, false, true, false},
        {"moving solid into resting trigger", false, false, true, true, true},
        {"moving solid onto resting solid", false, false, true, false, true},
        {"body-backed trigger meets resting trigger", true, true, false, true, true},
        {"moving plain trigger meets resting trigger", true, false, true, true, false},
        {"moving plain trigger over resting solid", true, false, true, false, false},
        {"kinematic body's solid in trigger", false, true, false, true, true},
    };
    for (const Case& k : cases) {
        journal.clear();
        // A moving box starts 9 units off and is later set into the overlap, so the contact comes
        // from its movement. A resting one is created 0.5 from the other box's centre and overlaps
        // it from the first step.
        Vec3 far{0.f, 0.f, 9.f}, overlapping{0.f, 0.f, 0.5f};
        dl::SceneObject& a = box("a", k.aMoves ? far : overlapping, {1.f, 1.f, 1.f}, k.aTrigger);
        if (k.aBody) a.addComponent<dl::Rigidbody>().setKinematic(true);
        dl::SceneObject& b = box("b", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, k.bTrigger);
        b.addComponent<ContactLog>(journal);
        step();
        if (k.aMoves) a.transform().setPosition(overlapping);
        step(2);
        // Solids report "collide" and triggers "enter"; the sum lets one expectation serve both.
        // It must be exactly 1, so a repeated notice in the later steps fails too.
        int heard = count(journal, "b enter a") + count(journal, "b collide a");
        EXPECT_EQ(heard, k.meet ? 1 : 0) << k.what;
        dl::SceneObject::destroy(&a);
        dl::SceneObject::destroy(&b);
        step();
    }
}

TEST_F(TriggerTest, RunnersTriggerChildMeetsCoinsAndTellsTheRunnerOnce) {
    dl::CharacterController& c = runner({0.f, 0.f, 0.f});
    c.object().addComponent<ContactLog>(journal);
    dl::SceneObject& sensor = dl::SceneObject::create("sensor");
    sensor.transform().setParent(&c.transform(), false);
    sensor.addComponent<dl::BoxCollider>(Vec3{2.f, 2.f, 2.f}, Vec3{0.f, 1.f, 0.f}).setTrigger(true);
    sensor.addComponent<ContactLog>(journal);
    box("coin", {0.f, 1.f, 4.f}, {0.5f, 0.5f, 0.5f}, true).addComponent<ContactLog>(journal);
    // Eight moves of 1 end at z = 8, past the coin at z = 4, so the leaves are in the journal as
    // well.
    for (int i = 0; i < 8; ++i) {
        c.move({0.f, 0.f, 1.f});
        step();
    }
    // Capsule and trigger child both meet the coin: the runner hears it once, the child
    // and the coin once per collider.
    for (const char* line : {"runner enter coin", "sensor enter coin", "coin enter runner",
                             "coin enter sensor", "runner leave coin", "sensor leave coin"})
        EXPECT_EQ(count(journal, line), 1) << line;
}

TEST_F(TriggerTest, MagnetWidenedBoxReachesACoinToTheSide) {
    dl::SceneObject& coin = box("coin", {3.f, 1.f, 5.f}, {1.f, 1.f, 1.f}, true);
    coin.addComponent<ContactLog>(journal);
    dl::CharacterController& c = runner({0.f, 0.f, 0.f});
    // Seven wide and centred at x = 3, the box reaches from 6.5 down to -0.5 and so across the
    // runner's path at x = 0. At size 1 it would end at 2.5.
    coin.getComponent<dl::BoxCollider>()->setSize({7.f, 7.f, 7.f});
    for (int i = 0; i < 10; ++i) {
        c.move({0.f, 0.f, 1.f});
        step();
    }
    EXPECT_EQ(count(journal, "coin enter runner"), 1);
    coin.getComponent<dl::BoxCollider>()->setSize({1.f, 1.f, 1.f});
    dl::SceneObject& coin2 = box("coin2", {3.f, 1.f, 15.f}, {1.f, 1.f, 1.f}, true);
    coin2.addComponent<ContactLog>(journal);
    // Takes the runner from z = 10 to z = 20, past the second coin at z = 15. That one lies
    // equally far to the side but was not widened, so it must stay silent.
    for (int i = 0; i < 10; ++i) {
        c.move({0.f, 0.f, 1.f});
        step();
    }
    EXPECT_EQ(count(journal, "coin2 enter runner"), 0);
}

TEST_F(TriggerTest, CoinTakenInTheRunnersHandlerHearsNothing) {
    struct Collector final : dl::Behaviour {
        void onTriggerEnter(dl::Collider& other) override {
            // The runner is told first, so the coin is destroyed before its own enter is due. The
            // log added after this component still hears the enter, and three steps bring no
            // leave.
            dl::SceneObject::destroy(&other.object());
        }
    };
    dl::CharacterController& c = runner({0.f, 0.f, 0.f});  // made first: told first
    c.object().addComponent<Collector>();
    c.object().addComponent<ContactLog>(journal);
    box("coin", {0.f, 1.f, 2.f}, {1.f, 1.f, 1.f}, true).addComponent<ContactLog>(journal);
    c.move({0.f, 0.f, 2.f});
    step(3);
    EXPECT_EQ(journal, (Journal{"runner enter coin"}));
}
