/*
 * Pins down the order in which the engine calls a behaviour's hooks, from creation through frames
 * and physics steps to destruction and shutdown. Recorder components write each hook into a
 * journal, and the tests compare it with the expected sequence, often clearing it first to isolate
 * one phase. Objects are made through static calls that name no engine, so an engine has to exist
 * beforehand; the fixture provides a fresh one for each test. Time advances only when a test runs
 * frames, which keeps the step counts predictable.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/core/Recorder.h"

using dl::SceneObject;
using Journal = std::vector<std::string>;

namespace {

class LifecycleTest : public ::testing::Test {
  protected:
    LifecycleTest() { dl::Log::setEcho(false); }
    Journal journal;  // outlives the engine, whose shutdown still reports hooks
    dl::Engine engine;
};

// Keeps the entries that start with prefix, in their order. Calling rfind with position 0 can
// match only at the beginning, so "b:" does not pick up a match further inside an entry.
Journal hooksOnly(const Journal& j, const std::string& prefix) {
    Journal out;
    for (const auto& e : j)
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

}  // namespace

TEST_F(LifecycleTest, FirstFrameRunsHooksInEngineOrder) {
    SceneObject& o = SceneObject::create("a");
    o.addComponent<Recorder>(journal);
    // Both hooks run inside addComponent, before any frame; onStart waits for the first frame.
    EXPECT_EQ(journal, (Journal{"r:create", "r:enable"}));
    journal.clear();
    // 1/60 s of time does not yet reach a 0.02 s step; the second frame does.
    engine.frame(1.f / 60.f);
    EXPECT_EQ(journal, (Journal{"r:start", "r:frame", "r:after"}));
    journal.clear();
    // Two frames add up to 0.033 s, enough for one 0.02 s step, with 0.013 s carried over. The
    // step runs ahead of the frame hook.
    engine.frame(1.f / 60.f);
    EXPECT_EQ(journal, (Journal{"r:physics", "r:frame", "r:after"}));
}

TEST_F(LifecycleTest, PhysicsStepsFollowScaledTime) {
    SceneObject::create("a").addComponent<Recorder>(journal);
    engine.runFrames(60);  // one second
    auto count = [&] { return std::count(journal.begin(), journal.end(), "r:physics"); };
    // One second divided by the 0.02 s step gives 50.
    EXPECT_EQ(count(), 50);
    // With time scaled to zero no step falls due, yet the frame hooks below still run 60 times.
    dl::Time::setTimeScale(0.f);
    journal.clear();
    engine.runFrames(60);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:frame"), 60);
}

// A behaviour that only steps: the frame passes soon leave it out, and with its steps
// paused the step pass does too; resumed, it is called in its old place among the others.
class StepOnly : public dl::Behaviour {
  public:
    // Holds the journal by reference, so the journal must outlive the behaviour.
    explicit StepOnly(Journal& journal) : journal_(journal) {}

  protected:
    void onPhysicsStep() override { journal_.push_back("s:physics"); }

  private:
    Journal& journal_;
};

TEST_F(LifecycleTest, PausedStepsAreSkippedAndResumeInRegistrationOrder) {
    SceneObject& o = SceneObject::create("a");
    o.addComponent<Recorder>(journal, "a");
    auto& middle = o.addComponent<StepOnly>(journal);
    o.addComponent<Recorder>(journal, "c");
    // A frame of 0.02 s brings exactly one physics step, so the counts that follow match the
    // number of frames.
    engine.frame(0.02f);
    EXPECT_EQ(hooksOnly(journal, "s:"), (Journal{"s:physics"}));
    middle.setPhysicsStepsPaused(true);
    const long long pausedAt = dl::Time::physicsStepCount();
    journal.clear();
    engine.runFrames(3, 0.02f);
    EXPECT_EQ(hooksOnly(journal, "s:"), Journal{});
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c:physics"), 3);
    // The engine's step counter keeps advancing while one behaviour is paused, because the pause
    // belongs to that behaviour and not to the clock.
    EXPECT_EQ(dl::Time::physicsStepCount() - pausedAt, 3);
    middle.setPhysicsStepsPaused(false);
    journal.clear();
    engine.frame(0.02f);
    // Hooks are grouped by pass: physics for every behaviour, then frame, then after. The middle
    // one overrides only the physics step, so it is missing from the later passes.
    EXPECT_EQ(journal, (Journal{"a:physics", "s:physics", "c:physics", "a:frame", "c:frame",
                                "a:after", "c:after"}));
}

TEST_F(LifecycleTest, HugeFrameIsCappedRatherThanCaughtUp) {
    SceneObject::create("a").addComponent<Recorder>(journal);
    engine.frame(10.f);
    // Uncapped, 10 s would mean 500 steps. Scaled time stops short of 0.34 s, which at 0.02 s per
    // step leaves room for at most 17, while unscaled time keeps the full 10 s.
    EXPECT_LE(std::count(journal.begin(), journal.end(), "r:physics"), 17);
    EXPECT_LT(dl::Time::time(), 0.34f);
    EXPECT_FLOAT_EQ(dl::Time::unscaledTime(), 10.f);
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndRefsReadAbsent) {
    SceneObject& a = SceneObject::create("a");
    a.addComponent<Recorder>(journal, "a");
    SceneObject& b = SceneObject::create("b");
    auto& rb = b.addComponent<Recorder>(journal, "b");
    dl::ObjectRef refB(&b);
    dl::Ref<Recorder> refRb(&rb);
    // Gets onStart out of the way and carries 1/60 s forward, so the next frame includes a physics
    // step.
    engine.frame(1.f / 60.f);
    journal.clear();
    // a destroys b during its frame step (after the physics step): b still exists for the
    // rest of the frame but receives no further hooks, and is disabled and destroyed at its end.
    a.getComponent<Recorder>()->onFrameDo = [&](Recorder&) {
        SceneObject::destroy(&b);
        // The reference still reads as present right after the call, since destruction waits for
        // the end of the frame.
        EXPECT_TRUE(refB);
    };
    engine.frame(1.f / 60.f);
    // The physics entry precedes a's frame hook, so it was written before the destroy call. There
    // is no b:frame or b:after, because b is skipped from that call on.
    EXPECT_EQ(hooksOnly(journal, "b:"), (Journal{"b:physics", "b:disable", "b:destroy"}));
    EXPECT_FALSE(refB);
    EXPECT_FALSE(refRb);
    EXPECT_EQ(refRb.get(), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
    SceneObject& a = SceneObject::create("a");
    dl::ObjectRef ref(&a);
    SceneObject::destroy(&a, 1.f);
    // 59 frames reach 0.983 s, just short of the delay, and two more reach 1.017 s. Stepping over
    // the exact 60th frame keeps float rounding from deciding the result.
    engine.runFrames(59);
    EXPECT_TRUE(ref);
    engine.runFrames(2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingParentTakesChildrenAndDetaches) {
    SceneObject& parent = SceneObject::create("p");
    SceneObject& child = SceneObject::create("c");
    child.transform().setParent(&parent.transform());
    child.addComponent<Recorder>(journal, "c");
    dl::ObjectRef refC(&child);
    // Only the parent is named; the child has to go with it.
    SceneObject::destroy(&parent);
    engine.frame(1.f / 60.f);
    EXPECT_FALSE(refC);
    // The destroy call comes before the first frame, so the child gets no start or frame hooks,
    // but its disable and destroy still run.
    EXPECT_EQ(hooksOnly(journal, "c:"),
              (Journal{"c:create", "c:enable", "c:disable", "c:destroy"}));
    EXPECT_EQ(engine.world().objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyedComponentLeavesObject) {
    SceneObject& a = SceneObject::create("a");
    auto& r = a.addComponent<Recorder>(journal);
    dl::Ref<Recorder> ref(&r);
    // Passing a component removes that component alone; the object stays.
    SceneObject::destroy(&r);
    engine.frame(1.f / 60.f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(a.getComponent<Recorder>(), nullptr);
    EXPECT_EQ(a.components().size(), 1u);  // the transform
}

TEST_F(LifecycleTest, ObjectCreatedMidFrameStartsBeforeItsFirstFrameStep) {
    SceneObject& a = SceneObject::create("a");
    auto& ra = a.addComponent<Recorder>(journal, "a");
    engine.frame(1.f / 60.f);
    journal.clear();
    ra.onFrameDo = [&](Recorder& self) {
        self.onFrameDo = nullptr;
        SceneObject::create("n").addComponent<Recorder>(journal, "n");
    };
    engine.frame(1.f / 60.f);
    // Made during the frame pass: created and enabled at once, no partial pass.
    EXPECT_EQ(hooksOnly(journal, "n:"), (Journal{"n:create", "n:enable"}));
    journal.clear();
    engine.frame(1.f / 60.f);
    // The third frame brings the total to 0.05 s, so a second step is due. The newcomer's start
    // runs before that step as well as before its frame hook.
    EXPECT_EQ(hooksOnly(journal, "n:"), (Journal{"n:start", "n:physics", "n:frame", "n:after"}));
}

TEST_F(LifecycleTest, ActivationRunsCreateOnceAndEndsNothingElse) {
    SceneObject& parent = SceneObject::create("p");
    parent.setActive(false);
    SceneObject& child = SceneObject::create("c");
    child.transform().setParent(&parent.transform());
    // The component is added after the child has joined the inactive parent; added earlier, its
    // create and enable hooks would have run at once.
    child.addComponent<Recorder>(journal, "c");
    EXPECT_TRUE(journal.empty());  // an object in an inactive parent is not created yet
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    EXPECT_EQ(journal, (Journal{"c:create", "c:enable"}));
    parent.setActive(false);
    parent.setActive(true);
    // Switching the parent off and on repeats disable and enable, but create is not run again.
    EXPECT_EQ(journal, (Journal{"c:create", "c:enable", "c:disable", "c:enable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoHooksAndStartsWhenEnabled) {
    SceneObject& a = SceneObject::create("a");
    auto& r = a.addComponent<Recorder>(journal);
    // Disabled before any frame has run, so its start is still pending and stays so through the
    // three frames.
    r.setEnabled(false);
    engine.runFrames(3);
    EXPECT_EQ(journal, (Journal{"r:create", "r:enable", "r:disable"}));
    journal.clear();
    r.setEnabled(true);
    engine.frame(1.f / 60.f);
    // Enable is recorded by setEnabled itself, start by the following frame.
    EXPECT_EQ(journal[0], "r:enable");
    EXPECT_EQ(journal[1], "r:start");
}

TEST_F(LifecycleTest, TemplateCloneIsAwakeWhenCloneReturnsAndIndependent) {
    int built = 0;
    // The recipe runs once per clone, as the count in `built` confirms below, so clones share no
    // objects.
    dl::Template tpl("Coin", [&]() -> SceneObject& {
        ++built;
        // Remembers the journal's size so the check at the end of the recipe can show that adding
        // a component here runs no hooks yet.
        std::size_t before = journal.size();
        SceneObject& root = SceneObject::create("Coin");
        root.setTag("Coin");
        SceneObject& model = SceneObject::create("Model");
        model.transform().setParent(&root.transform());
        model.transform().setLocalPosition({0, 1, 0});
        root.addComponent<Recorder>(journal, "coin");
        // The recipe finishes (sets its fields) before the clone wakes up.
        EXPECT_EQ(journal.size(), before);
        return root;
    });
    SceneObject* a = tpl.clone({0, 0, 10});
    EXPECT_EQ(journal, (Journal{"coin:create", "coin:enable"}));
    journal.clear();
    SceneObject* b = tpl.clone({0, 0, 20}, dl::fromEulerDegrees({0, 90, 0}));
    ASSERT_NE(a, b);
    EXPECT_EQ(built, 2);
    // The model sits at (0, 1, 0) under a root placed at z = 10, so its world z is 10.
    EXPECT_FLOAT_EQ(a->transform().child(0)->position().z, 10.f);
    // A quarter turn about the vertical axis leaves the upward offset of 1 as it was.
    EXPECT_NEAR(b->transform().child(0)->position().y, 1.f, 1e-5f);
    EXPECT_EQ(SceneObject::findAllWithTag("Coin").size(), 2u);
}

TEST_F(LifecycleTest, FindSeesOnlyActiveObjects) {
    SceneObject& a = SceneObject::create("IngameUI");
    a.setTag("GameController");
    EXPECT_EQ(SceneObject::find("IngameUI"), &a);
    EXPECT_EQ(SceneObject::findWithTag("GameController"), &a);
    // Lookup by name and by tag both skip inactive objects, although the object still exists.
    a.setActive(false);
    EXPECT_EQ(SceneObject::find("IngameUI"), nullptr);
    EXPECT_EQ(SceneObject::findWithTag("GameController"), nullptr);
}

namespace {
// Stands in for a service that must still be open while objects are being destroyed; it notes the
// moment it is closed.
struct RecordingService : dl::Subsystem {
    explicit RecordingService(Journal& j) : journal(j) {}
    void shutdown() override { journal.push_back("service:shutdown"); }
    Journal& journal;
};
}  // namespace

// At shutdown the objects go first, so what their hooks write (saved progress, say) still
// reaches the services before those close.
TEST(ShutdownTest, ObjectsAreDestroyedBeforeTheServicesShutDown) {
    dl::Log::setEcho(false);
    Journal journal;
    // Passed to the engine by reference and declared outside the inner block, so the service and
    // the journal are still alive when the engine's destructor uses them.
    RecordingService service(journal);
    {
        dl::Engine engine;
        engine.addSubsystem(service);
        SceneObject::create("a").addComponent<Recorder>(journal);
        engine.frame(1.f / 60.f);
        // Leaves only what the engine's destructor causes, which runs at the closing brace below.
        journal.clear();
    }
    EXPECT_EQ(journal, (Journal{"r:disable", "r:destroy", "service:shutdown"}));
}
