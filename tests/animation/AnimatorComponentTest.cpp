/*
 * Runs Animator components inside a real engine to check that clips reach the scene's transforms
 * and that animators follow time scale, enabling and object lifetime. The fixture registers the
 * animation subsystem, each test builds a controller and attaches it to an object, and running
 * frames then advances the states and writes the sampled values. The expected numbers rest on 60
 * frames a second and on a trigger being taken up in the next frame, which starts the new state at
 * time zero.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationSubsystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateNameHash.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace dl {
namespace {

class AnimatorComponentTest : public ::testing::Test {
  protected:
    AnimatorComponentTest() { engine.addSubsystem(animation); }

    SceneObject& childOf(SceneObject& parent, const char* name) {
        SceneObject& child = SceneObject::create(name);
        child.transform().setParent(&parent.transform(), false);
        return child;
    }

    AnimationSubsystem animation;  // outlives the engine, which calls it while shutting down
    Engine engine;
};

// The HUD's overlay: idle until the continue offer, then a five-second box that runs into
// "finish" and slides its panel along ui.x meanwhile.
std::shared_ptr<const AnimatorController> overlayController() {
    auto box = std::make_shared<AnimationClip>("box", 5.0f, false);
    box->addCurve("Panel", "ui.x", {{0.0f, 0.0f}, {5.0f, 100.0f}});
    auto c = std::make_shared<AnimatorController>();
    c->addTrigger("CountinueBoXMoving");
    int idle = c->addState(0, "Idle");
    int moving = c->addState(0, "ContinueBox", box);
    int finish = c->addState(0, "finish");
    c->addTransition(0, idle, moving).when("CountinueBoXMoving");
    // An exit time of 1 is the whole clip, so the box leaves for "finish" after its five seconds
    // without a trigger.
    c->addTransition(0, moving, finish).exitTime(1.0f);
    return c;
}

TEST_F(AnimatorComponentTest, DrivesChildTransformsByPathAndLeavesOtherChannels) {
    auto wave = std::make_shared<AnimationClip>("wave", 1.0f, true);
    wave->addCurve("Body/Arm.L", "localPosition.y", {{0.0f, 0.0f}, {1.0f, 2.0f}});
    wave->addCurve("Body/Arm.L", "localEuler.z", {{0.0f, 0.0f}, {1.0f, 90.0f}});
    // An empty path means the animator's own object, and a single key holds its value of 3 at all
    // times.
    wave->addCurve("", "localScale.x", {{0.0f, 3.0f}});
    auto c = std::make_shared<AnimatorController>();
    c->addState(0, "Wave", wave);

    SceneObject& runner = SceneObject::create("Runner");
    Animator& animator = runner.addComponent<Animator>(c);
    // The path cannot be resolved when the component is added, because Body and Arm.L do not exist
    // yet. The animator has to find them later.
    SceneObject& arm = childOf(childOf(runner, "Body"), "Arm.L");  // built after the animator
    // x and z are given values that no curve drives. They must survive, so the animator may write
    // just the channels it has curves for.
    arm.transform().setLocalPosition({5.0f, 0.0f, 7.0f});

    // Halfway through the one-second clip, y is half of 2 and the angle is half of 90.
    engine.runFrames(30);  // half a second
    Vec3 position = arm.transform().localPosition();
    EXPECT_FLOAT_EQ(position.x, 5.0f);
    EXPECT_NEAR(position.y, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(position.z, 7.0f);
    EXPECT_NEAR(arm.transform().localEulerAngles().z, 45.0f, 1e-2f);
    EXPECT_FLOAT_EQ(runner.transform().localScale().x, 3.0f);
    EXPECT_FLOAT_EQ(runner.transform().localScale().y, 1.0f);
    EXPECT_NEAR(animator.normalizedTime(0), 0.5f, 1e-4f);
}

TEST_F(AnimatorComponentTest, ContinueBoxReachesFinishAfterFiveSeconds) {
    SceneObject& hud = SceneObject::create("IngameUI");
    Animator& animator = hud.addComponent<Animator>(overlayController());
    animator.setTrigger("CountinueBoXMoving");
    engine.runFrames(1);  // the box starts in this frame's animation step
    ASSERT_EQ(animator.currentStateHash(0), stateNameHash("Base Layer.ContinueBox"));
    // The first frame only started the box, so 298 more put it at 298 / 60 = 4.97 seconds. The
    // panel moves 20 units a second and stands near 99.3. Three further frames pass the
    // five-second mark.
    engine.runFrames(298);
    EXPECT_EQ(animator.currentStateHash(0), stateNameHash("Base Layer.ContinueBox"));
    EXPECT_NEAR(animator.output("Panel", "ui.x").value(), 298.0f / 60.0f * 20.0f, 1e-2f);
    engine.runFrames(3);
    EXPECT_EQ(animator.currentStateHash(0), stateNameHash("Base Layer.finish"));
}

TEST_F(AnimatorComponentTest, UnscaledAnimatorsKeepMovingAtTimeScaleZero) {
    Animator& scaled = SceneObject::create("World").addComponent<Animator>(overlayController());
    Animator& ui = SceneObject::create("Pause").addComponent<Animator>(overlayController());
    ui.setUnscaledTime(true);
    for (Animator* a : {&scaled, &ui}) a->setTrigger("CountinueBoXMoving");
    Time::setTimeScale(0.0f);
    // One frame to take the trigger and sixty to advance: the unscaled animator is one second into
    // its five, and the scaled one has entered the same state but stays at zero.
    engine.runFrames(61);
    EXPECT_FLOAT_EQ(scaled.normalizedTime(0), 0.0f);
    EXPECT_NEAR(ui.normalizedTime(0), 1.0f / 5.0f, 1e-4f);
    // Transitions are still evaluated with no time passing.
    EXPECT_EQ(scaled.currentStateHash(0), stateNameHash("Base Layer.ContinueBox"));
}

TEST_F(AnimatorComponentTest, DisabledAnimatorStandsStillAndRestartsWhenEnabledAgain) {
    SceneObject& hud = SceneObject::create("IngameUI");
    Animator& animator = hud.addComponent<Animator>(overlayController());
    animator.setTrigger("CountinueBoXMoving");
    // The first frame enters the box and the second advances it by 1/60 of a second, which is
    // 1/300 of the clip. Sixty frames while disabled must add nothing to that.
    engine.runFrames(2);
    animator.setEnabled(false);
    engine.runFrames(60);
    EXPECT_NEAR(animator.normalizedTime(0), 1.0f / 300.0f, 1e-5f);

    // The animator is enabled while its object is inactive, so it comes back only with
    // setActive(true). The state is checked with no frame in between: the return itself resets the
    // animator to its default state.
    hud.setActive(false);
    animator.setEnabled(true);
    hud.setActive(true);
    EXPECT_EQ(animator.currentStateHash(0), stateNameHash("Base Layer.Idle"));
    EXPECT_FALSE(animator.getBool("CountinueBoXMoving"));
}

TEST_F(AnimatorComponentTest, SurvivesMissingAndDestroyedTargetsAndNoController) {
    auto c = std::make_shared<AnimatorController>();
    auto clip = std::make_shared<AnimationClip>("c", 1.0f, true);
    clip->addCurve("Gone", "localPosition.x", {{0.0f, 1.0f}});
    // No object of this name is ever made, so this curve has no target in any frame. "Gone" has
    // one for a single frame and then loses it.
    clip->addCurve("Missing", "localPosition.x", {{0.0f, 1.0f}});
    c->addState(0, "S", clip);
    SceneObject& root = SceneObject::create("Root");
    root.addComponent<Animator>(c);
    Animator& empty = SceneObject::create("Bare").addComponent<Animator>();
    SceneObject& gone = childOf(root, "Gone");
    engine.runFrames(1);
    EXPECT_FLOAT_EQ(gone.transform().localPosition().x, 1.0f);
    SceneObject::destroy(&gone);
    // The transform written in the first frame is gone now, so an animator that kept using it
    // would touch freed memory here.
    engine.runFrames(3);
    empty.setTrigger("Jump");
    // Without a controller, setting a trigger is harmless and the state hash reads as 0.
    EXPECT_EQ(empty.currentStateHash(0), 0);
}

}  // namespace
}  // namespace dl
