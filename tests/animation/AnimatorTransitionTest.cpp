/*
 * Builds small state machines by hand and steps them with a fixed time step, checking which state
 * is current, which parameters are still set and how far the state's clock has run. Most tests
 * share one pattern: parameters, states and transitions go into an AnimatorController, an
 * AnimatorInstance is made from it, parameters are set on the instance, and update() is called
 * until a transition should or should not have fired. Parameters only take effect in the next
 * update, so setting one and reading the state straight away shows the old state. The shared
 * runner machine serves the trigger, any-state, fade and reset tests; the others build their own
 * to isolate one rule.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorInstance.h"
#include "engine/animation/StateNameHash.h"

namespace dl {
namespace {

// Steps are powers of two so that clocks add up exactly.
constexpr float kStep = 0.125f;

std::shared_ptr<const AnimationClip> clip(const char* name, float length, bool looping) {
    return std::make_shared<AnimationClip>(name, length, looping);
}

// Eight updates at the default step make one second. Parameters set before the call are seen by
// the first update, and the later ones only let time pass or take follow-on transitions.
void run(AnimatorInstance& animator, int updates, float dt = kStep) {
    for (int i = 0; i < updates; ++i) animator.update(dt);
}

// A runner's machine: Run loops; Jump and Roll play once and return to Run; Down waits for
// "Run"; "CrashBack" reaches Dead from anywhere.
std::shared_ptr<AnimatorController> runnerController() {
    auto c = std::make_shared<AnimatorController>();
    for (const char* trigger : {"Jump", "Roll", "Down", "Run", "CrashBack"}) c->addTrigger(trigger);
    // Added first to the layer, Run is the state a new or reset instance starts in, which the
    // tests below rely on.
    int run = c->addState(0, "Run", clip("run", 1.0f, true));
    int jump = c->addState(0, "Jump", clip("jump", 1.0f, false));
    int roll = c->addState(0, "Roll", clip("roll", 0.5f, false));
    int down = c->addState(0, "Down", clip("down", 1.0f, true));
    // Dead has no transition out, so once reached it stays until a reset.
    int dead = c->addState(0, "Dead");
    c->addTransition(0, run, jump).when("Jump");
    c->addTransition(0, run, roll).when("Roll");
    c->addTransition(0, run, down).when("Down");
    c->addTransition(0, down, run).when("Run");
    // No condition here: time alone ends the state. Exit times count in lengths of the clip, so
    // 1.0 means one second for Jump but half a second, four steps, for Roll.
    c->addTransition(0, jump, run).exitTime(1.0f);
    c->addTransition(0, roll, run).exitTime(1.0f);
    c->addTransition(0, kAnyState, dead).when("CrashBack");
    return c;
}

std::string state(const AnimatorInstance& animator) {
    return std::string(animator.currentStateName(0));
}

TEST(AnimatorTriggers, FiredTransitionConsumesItsTrigger) {
    AnimatorInstance animator(runnerController());
    // Hashes are taken over the layer name and the state name joined by a dot, not over the state
    // name alone.
    EXPECT_EQ(animator.currentStateHash(0), stateNameHash("Base Layer.Run"));
    animator.setTrigger("Jump");
    EXPECT_TRUE(animator.getBool("Jump"));
    animator.update(kStep);
    EXPECT_EQ(animator.currentStateHash(0), stateNameHash("Base Layer.Jump"));
    EXPECT_FALSE(animator.getBool("Jump"));
}

TEST(AnimatorTriggers, UnusedTriggerWaitsUntilAStateUsesIt) {
    AnimatorInstance animator(runnerController());
    animator.setTrigger("Run");  // nothing leaves Run on "Run"
    run(animator, 3);
    EXPECT_EQ(state(animator), "Run");
    EXPECT_TRUE(animator.getBool("Run"));

    animator.setTrigger("Down");
    animator.update(kStep);
    // A single update does not chain transitions: "Run" is already pending and Down has a way out
    // on it, yet Down is still current here and leaves only in the next update.
    EXPECT_EQ(state(animator), "Down");
    animator.update(kStep);  // the pending "Run" now fires at once
    EXPECT_EQ(state(animator), "Run");
    EXPECT_FALSE(animator.getBool("Run"));
}

TEST(AnimatorTriggers, ResetTriggerCancelsAPendingOne) {
    AnimatorInstance animator(runnerController());
    animator.setTrigger("Run");
    animator.resetTrigger("Run");
    animator.setTrigger("Down");
    // Two updates, because the second is the one that would carry Down back to Run if the trigger
    // were still pending.
    run(animator, 2);
    EXPECT_EQ(state(animator), "Down");
}

TEST(AnimatorTriggers, UnknownNamesAndWrongTypesChangeNothing) {
    AnimatorInstance animator(runnerController());
    animator.setTrigger("NoSuchTrigger");
    animator.resetTrigger("");
    animator.setBool("Jump", true);  // a trigger, not a bool
    animator.setFloat("Jump", 1.0f);
    animator.setInt("Roll", 1);
    // Short enough to catch a wrong transition: Jump lasts eight steps and Roll four, so either
    // would still be current after two.
    run(animator, 2);
    EXPECT_EQ(state(animator), "Run");
    EXPECT_FALSE(animator.getBool("NoSuchTrigger"));
    EXPECT_EQ(animator.getFloat("Jump"), 0.0f);
    EXPECT_EQ(animator.getInt("NoSuchInt"), 0);
    // A layer that does not exist, above or below the range, reads as hash 0 and as not in
    // transition.
    EXPECT_EQ(animator.currentStateHash(7), 0);
    EXPECT_FALSE(animator.isInTransition(-1));
}

TEST(AnimatorAnyState, ReachesItsStateFromEveryStateAndBeforeOwnTransitions) {
    for (const char* from : {"Run", "Jump", "Down"}) {
        AnimatorInstance animator(runnerController());
        // Run is the start state; the other two are each entered by the trigger of the same name.
        if (std::string(from) != "Run") {
            animator.setTrigger(from);
            animator.update(kStep);
        }
        ASSERT_EQ(state(animator), from);
        animator.setTrigger("CrashBack");
        // In Down both transitions are ready in one update, so ending in Dead shows that any-state
        // transitions are tried first. In Run and Jump this trigger has no transition to fire.
        animator.setTrigger("Run");  // Down's own way out, set in the same frame
        animator.update(kStep);
        EXPECT_EQ(state(animator), "Dead") << from;
    }
}

TEST(AnimatorAnyState, TransitionToSelfRestartsOnlyWhenAllowed) {
    for (bool toSelf : {false, true}) {
        auto c = std::make_shared<AnimatorController>();
        c->addBool("Flying");
        c->addState(0, "Run");
        int fly = c->addState(0, "Fly");
        c->addTransition(0, kAnyState, fly).when("Flying").canTransitionToSelf(toSelf);
        AnimatorInstance animator(c);
        animator.setBool("Flying", true);
        // The first update enters Fly with its clock at zero and the other three advance it by
        // 0.125 each, giving 0.375 of the one-second cycle a state without a clip has.
        run(animator, 4);
        EXPECT_EQ(state(animator), "Fly");
        // Every update restarts the state when allowed; otherwise it keeps its clock.
        EXPECT_FLOAT_EQ(animator.normalizedTime(0), toSelf ? 0.0f : 3 * kStep) << toSelf;
    }
}

// The HUD's continue box: a five-second one-shot that runs into "finish" on its own.
TEST(AnimatorExitTime, ContinueBoxReachesFinishAfterItsLength) {
    auto c = std::make_shared<AnimatorController>();
    c->addTrigger("CountinueBoXMoving");
    int idle = c->addState(0, "Idle");
    int box = c->addState(0, "ContinueBox", clip("box", 5.0f, false));
    int finish = c->addState(0, "finish");
    c->addTransition(0, idle, box).when("CountinueBoXMoving");
    c->addTransition(0, box, finish).exitTime(1.0f);
    AnimatorInstance animator(c);

    run(animator, 100);  // no trigger: Idle has no way out by time
    EXPECT_EQ(state(animator), "Idle");
    animator.setTrigger("CountinueBoXMoving");
    animator.update(kStep);
    ASSERT_EQ(state(animator), "ContinueBox");
    // The update that fired the trigger left the box's clock at zero, so the full five seconds
    // take 40 further updates; this stops one short.
    run(animator, 39);  // 4.875 s
    EXPECT_EQ(state(animator), "ContinueBox");
    EXPECT_FLOAT_EQ(animator.normalizedTime(0), 4.875f / 5.0f);
    animator.update(kStep);  // 5 s
    EXPECT_EQ(animator.currentStateHash(0), stateNameHash("Base Layer.finish"));
}

TEST(AnimatorExitTime, WaitsForTheExitPointBeforeFiring) {
    struct Case {
        const char* name;
        bool looping;
        float exitTime;
        float triggerAt;  // seconds into the one-second source state
        float dt;
        float firesAt;  // source seconds after the update that fires
    };
    const Case cases[] = {
        {"one-shot, trigger early", false, 0.5f, 0.0f, kStep, 0.5f},
        {"one-shot, trigger late", false, 0.5f, 0.75f, kStep, 0.875f},
        {"loop, next cycle's exit", true, 0.75f, 1.0f, kStep, 1.75f},
        {"loop, exit stepped over", true, 0.75f, 1.0f, 0.5f, 2.0f},
        {"loop, exit past one cycle", true, 1.5f, 0.0f, kStep, 1.5f},
    };
    // A one-shot already past its exit point fires at the next update: triggered at 0.75, it
    // leaves at 0.875. A loop waits for the next crossing: triggered at 1.0 with exit 0.75, it
    // leaves at 1.75, or at 2.0 when half-second steps jump over that point. An exit time above
    // one is not wrapped into the cycle, so 1.5 fires at 1.5.
    for (const Case& k : cases) {
        auto c = std::make_shared<AnimatorController>();
        c->addTrigger("Go");
        int from = c->addState(0, "From", clip("from", 1.0f, k.looping));
        int to = c->addState(0, "To");
        c->addTransition(0, from, to).when("Go").exitTime(k.exitTime);
        AnimatorInstance animator(c);
        float played = 0.0f;
        while (played < k.triggerAt) {
            animator.update(k.dt);
            played += k.dt;
        }
        animator.setTrigger("Go");
        // The ten-second cap turns a transition that never fires into a failed comparison instead
        // of an endless loop.
        while (state(animator) == "From" && played < 10.0f) {
            animator.update(k.dt);
            played += k.dt;
        }
        EXPECT_FLOAT_EQ(played, k.firesAt) << k.name;
    }
}

TEST(AnimatorConditions, BoolFloatAndIntTests) {
    enum class Kind { Bool, Float, Int };
    struct Case {
        Kind type;
        ConditionMode mode;
        float threshold;
        float value;  // bools: 0 or 1
        bool fires;
    };
    using T = Kind;
    using M = ConditionMode;
    const Case cases[] = {
        {T::Bool, M::If, 0, 1, true},
        {T::Bool, M::If, 0, 0, false},
        {T::Bool, M::IfNot, 0, 0, true},
        {T::Bool, M::IfNot, 0, 1, false},
        {T::Float, M::Greater, 0.5f, 0.6f, true},
        {T::Float, M::Greater, 0.5f, 0.5f, false},
        {T::Float, M::Less, 0.5f, 0.4f, true},
        {T::Float, M::Less, 0.5f, 0.5f, false},
        {T::Float, M::Equals, 0.5f, 0.5f, false},  // not offered on floats
        {T::Int, M::Equals, 3, 3, true},
        {T::Int, M::Equals, 3, 2, false},
        {T::Int, M::NotEqual, 3, 2, true},
        {T::Int, M::Greater, 3, 4, true},
        {T::Int, M::Less, 3, 3, false},
    };
    for (const Case& k : cases) {
        auto c = std::make_shared<AnimatorController>();
        // Starting from the opposite value means the setter below must really change the bool: for
        // IfNot with value 0 it begins true and fires only once set to false.
        if (k.type == T::Bool) c->addBool("p", k.value == 0.0f);  // starts opposite
        if (k.type == T::Float) c->addFloat("p");
        if (k.type == T::Int) c->addInt("p");
        int a = c->addState(0, "A");
        int b = c->addState(0, "B");
        c->addTransition(0, a, b).when("p", k.mode, k.threshold);
        AnimatorInstance animator(c);
        // All three setters run for every row; the two that do not match the parameter's type
        // change nothing.
        animator.setBool("p", k.value != 0.0f);
        animator.setFloat("p", k.value);
        animator.setInt("p", static_cast<int>(k.value));
        animator.update(kStep);
        EXPECT_EQ(state(animator) == "B", k.fires)
            << static_cast<int>(k.type) << " mode " << static_cast<int>(k.mode) << " " << k.value;
    }
}

TEST(AnimatorConditions, AllConditionsMustHoldAndUnknownOnesNeverDo) {
    auto c = std::make_shared<AnimatorController>();
    c->addBool("Grounded");
    c->addFloat("Speed");
    int idle = c->addState(0, "Idle");
    int run = c->addState(0, "Run");
    int fly = c->addState(0, "Fly");
    // If an unknown parameter counted as true, the first update would go to Fly, since the way to
    // Run is still blocked by Grounded.
    c->addTransition(0, idle, fly).when("NoSuchParameter");
    c->addTransition(0, idle, run).when("Grounded").when("Speed", ConditionMode::Greater, 1.0f);
    AnimatorInstance animator(c);
    animator.setFloat("Speed", 2.0f);
    animator.update(kStep);
    EXPECT_EQ(state(animator), "Idle");
    animator.setBool("Grounded", true);
    animator.update(kStep);
    EXPECT_EQ(state(animator), "Run");
}

TEST(AnimatorCrossFade, SourceStaysCurrentUntilTheFadeEnds) {
    auto c = runnerController();
    AnimatorController& def = *c;
    // A quarter-second fade into Roll.
    def.addTrigger("FadeRoll");
    // With no exit time the fade starts in the first update after the trigger. It lasts two steps,
    // so the second update is halfway and the third completes it.
    def.addTransition(0, def.stateIndex(0, "Run"), def.stateIndex(0, "Roll"))
        .when("FadeRoll")
        .duration(0.25f);
    AnimatorInstance animator(c);
    animator.setTrigger("FadeRoll");
    animator.update(kStep);
    EXPECT_TRUE(animator.isInTransition(0));
    EXPECT_EQ(animator.currentStateHash(0), stateNameHash("Base Layer.Run"));
    EXPECT_EQ(animator.nextStateHash(0), stateNameHash("Base Layer.Roll"));

    animator.setTrigger("Jump");  // waits: no transition starts during a fade
    animator.update(kStep);
    EXPECT_EQ(state(animator), "Run");
    animator.update(kStep);
    EXPECT_FALSE(animator.isInTransition(0));
    EXPECT_EQ(state(animator), "Roll");
    // Hash 0 stands for no next state once the fade is over.
    EXPECT_EQ(animator.nextStateHash(0), 0);
    EXPECT_FLOAT_EQ(animator.normalizedTime(0), 0.25f / 0.5f);  // Roll's clock ran during the fade
    // Roll has no transition on "Jump", so the trigger set during the fade is still unused.
    EXPECT_TRUE(animator.getBool("Jump"));
}

TEST(AnimatorTime, NormalisedTimeGrowsPastOneAndFollowsSpeed) {
    auto c = std::make_shared<AnimatorController>();
    // The state's own speed of 2 multiplies the animator's 0.5, so this layer runs in real time
    // while the second one runs at half speed.
    c->addState(0, "Run", clip("run", 0.5f, true), 2.0f);
    c->addLayer("Upper Body");
    c->addState(1, "Wave");  // no clip: one second per cycle
    AnimatorInstance animator(c);
    animator.setSpeed(0.5f);
    run(animator, 12);                                  // 1.5 s of frames at half speed
    EXPECT_FLOAT_EQ(animator.normalizedTime(0), 3.0f);  // 1.5 s of a 0.5 s clip
    EXPECT_FLOAT_EQ(animator.normalizedTime(1), 0.75f);
    EXPECT_EQ(animator.currentStateHash(1), stateNameHash("Upper Body.Wave"));
}

TEST(AnimatorReset, ReturnsToEntryStatesAndDefaults) {
    AnimatorInstance animator(runnerController());
    animator.setTrigger("Down");
    // Left pending on purpose: the update uses up "Down" only, so reset() has a set trigger to
    // clear as well as a state to leave.
    animator.setTrigger("Run");
    animator.update(kStep);
    ASSERT_EQ(state(animator), "Down");
    animator.reset();
    EXPECT_EQ(state(animator), "Run");
    EXPECT_FALSE(animator.getBool("Run"));
    EXPECT_FLOAT_EQ(animator.normalizedTime(0), 0.0f);
}

}  // namespace
}  // namespace dl
