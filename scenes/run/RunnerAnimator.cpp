/*
 * Turns hand-written limb poses into clips and wires them into two trigger-driven state machines,
 * one for the runner and one for the pursuer. Small pose functions return a LimbPose, poseClip
 * strings poses together as timed keys, and each clip becomes a state whose index the transitions
 * connect, so states have to be added before transitions. The runner has two layers: layer 0 holds
 * the whole-body movement, and the reaction layer adds short leans for turns and side hits without
 * leaving the movement state. Both builders hand out a pointer to a const controller, so callers
 * cannot alter the graph through it.
 */
#include "scenes/run/RunnerAnimator.h"

#include <initializer_list>
#include <string>

#include "scenes/run/RigPose.h"

namespace dl {
namespace {

using Clip = std::shared_ptr<const AnimationClip>;

constexpr float kRunCycle = 0.5f;  // one stride of each leg

// Positive body pitch leans forward, while negative leg and arm angles swing forward. Each arm
// moves against the leg on its side at nine tenths of the angle: stride(40) gives legs of -40 and
// 40 and arms of 36 and -36. stride(0) has the limbs together and also serves as the first key of
// the roll, slide and crash clips.
LimbPose stride(float swing) {
    LimbPose p;
    p.bodyPitch = 10.f;
    p.headPitch = -8.f;
    p.legL = -swing;
    p.legR = swing;
    p.armL = swing * 0.9f;
    p.armR = -swing * 0.9f;
    return p;
}

// Replaces the hip height instead of adding to it, so it can lower the body too, as lurchClip
// does.
LimbPose raised(LimbPose p, float hip) {
    p.hipHeight = hip;
    return p;
}

Clip runClip() {
    const float up = rig::kHipHeight + 0.08f;
    return poseClip("Run", kRunCycle, true,
                    {{0.f, stride(40.f)},
                     {kRunCycle * 0.25f, raised(stride(0.f), up)},
                     {kRunCycle * 0.5f, stride(-40.f)},
                     {kRunCycle * 0.75f, raised(stride(0.f), up)},
                     {kRunCycle, stride(40.f)}});
}

// The pursuer's run: hunched forward, long arms swinging low.
Clip lurchClip() {
    auto hunched = [](float swing) {
        LimbPose p = stride(swing);
        p.bodyPitch = 30.f;
        p.headPitch = -30.f;
        p.armSpread = 18.f;
        return p;
    };
    // A longer cycle than the runner's, and the hips sink as the legs pass where the runner's
    // rise, which makes the gait heavier.
    const float cycle = 0.6f, down = rig::kHipHeight - 0.08f;
    return poseClip("Run", cycle, true,
                    {{0.f, hunched(35.f)},
                     {cycle * 0.25f, raised(hunched(0.f), down)},
                     {cycle * 0.5f, hunched(-35.f)},
                     {cycle * 0.75f, raised(hunched(0.f), down)},
                     {cycle, hunched(35.f)}});
}

LimbPose jumpPose() {
    LimbPose p;
    p.hipHeight = 1.f;
    p.bodyPitch = 5.f;
    p.legL = -75.f;
    p.legR = -20.f;
    p.armL = -150.f;
    p.armR = -165.f;
    p.armSpread = 15.f;
    return p;
}

// Flutter moves the legs in opposite directions and widens the arms: 10 takes the legs from -25
// and 5 to -15 and -5, and the spread from 65 to 75. fallPose(0) is both the start of Down and the
// last key of the double jump and the jet pack landing, so those clips lead into it smoothly.
LimbPose fallPose(float flutter) {
    LimbPose p;
    p.bodyPitch = 2.f;
    p.headPitch = 10.f;
    p.legL = -25.f + flutter;
    p.legR = 5.f - flutter;
    p.armL = -30.f;
    p.armR = -30.f;
    p.armSpread = 65.f + flutter;
    return p;
}

LimbPose crouchPose() {
    LimbPose p;
    p.hipHeight = 0.72f;
    p.bodyPitch = 25.f;
    p.legL = -55.f;
    p.legR = -45.f;
    p.armL = 45.f;
    p.armR = 45.f;
    return p;
}

// The limbs stay folded whatever the arguments, so a row of keys with growing pitch turns the
// whole body as one ball.
LimbPose tuck(float pitch, float hip) {
    LimbPose p;
    p.hipHeight = hip;
    p.bodyPitch = pitch;
    p.headPitch = 15.f;
    p.legL = -110.f;
    p.legR = -105.f;
    p.armL = -70.f;
    p.armR = -75.f;
    p.armSpread = 20.f;
    return p;
}

LimbPose slidePose() {
    LimbPose p;
    p.hipHeight = 0.5f;
    p.bodyPitch = -55.f;
    p.headPitch = 35.f;
    p.legL = -85.f;
    p.legR = -60.f;
    p.armL = 30.f;
    p.armR = 20.f;
    p.armSpread = 30.f;
    return p;
}

// Negative pitch tips the body backwards; at -90 the runner is flat on the back.
LimbPose knockedBack(float pitch, float hip) {
    LimbPose p;
    p.hipHeight = hip;
    p.bodyPitch = pitch;
    p.headPitch = 20.f;
    p.legL = -40.f;
    p.legR = -15.f;
    p.armL = -150.f;
    p.armR = -120.f;
    p.armSpread = 40.f;
    return p;
}

LimbPose flyPose(float flutter) {
    LimbPose p;
    p.hipHeight = 1.f;
    p.bodyPitch = 60.f;
    p.headPitch = -45.f;
    p.legL = 20.f + flutter;
    p.legR = 20.f - flutter;
    p.armL = -165.f;
    p.armR = -20.f;
    p.armSpread = 12.f;
    return p;
}

// Base-layer clips.
struct BaseClips {
    Clip run = runClip();
    // The pose is reached at 0.12 s and held to the end. kJumpRise must stay above 0.12 to keep
    // the keys in order; likewise kRoll above 0.52 and kSlide above 0.55 below.
    Clip jump = poseClip(
        "Jump", RunnerClipLengths::kJumpRise, false,
        {{0.f, crouchPose()}, {0.12f, jumpPose()}, {RunnerClipLengths::kJumpRise, jumpPose()}});
    Clip down = poseClip("Down", 0.6f, true,
                         {{0.f, fallPose(0.f)}, {0.3f, fallPose(10.f)}, {0.6f, fallPose(0.f)}});
    Clip jumpPower = poseClip("JumpPower", 0.18f, false,
                              {{0.f, stride(0.f)}, {0.1f, crouchPose()}, {0.18f, jumpPose()}});
    // A front flip: the body turns once forward about the hips.
    Clip doubleJump = poseClip("Double_Jump", 0.7f, false,
                               {{0.f, tuck(0.f, 1.f)},
                                {0.35f, tuck(180.f, 1.1f)},
                                {0.6f, tuck(360.f, 1.f)},
                                {0.7f, fallPose(0.f)}});
    // A forward roll along the ground: low, once round, back on the feet.
    Clip roll = poseClip("Roll", RunnerClipLengths::kRoll, false,
                         {{0.f, stride(0.f)},
                          {0.08f, tuck(30.f, 0.5f)},
                          {0.32f, tuck(200.f, 0.45f)},
                          {0.52f, tuck(360.f, 0.5f)},
                          {RunnerClipLengths::kRoll, stride(20.f)}});
    Clip slide = poseClip("Slide", RunnerClipLengths::kSlide, false,
                          {{0.f, stride(0.f)},
                           {0.1f, slidePose()},
                           {0.55f, slidePose()},
                           {RunnerClipLengths::kSlide, stride(20.f)}});
    Clip crashBack = poseClip("CrashBack", 0.8f, false,
                              {{0.f, stride(0.f)},
                               {0.25f, knockedBack(-40.f, 0.8f)},
                               {0.6f, knockedBack(-90.f, 0.3f)},
                               {0.8f, knockedBack(-88.f, 0.28f)}});
    // One key, equal to the last key of CrashBack, so the body lies still where the crash left it.
    Clip dead = poseClip("Dead", 1.f, true, {{0.f, knockedBack(-88.f, 0.28f)}});
    Clip jetPackJump = poseClip("JetPackJump", 0.5f, false,
                                {{0.f, crouchPose()}, {0.2f, jumpPose()}, {0.5f, flyPose(0.f)}});
    Clip jetPackFly = poseClip("JetPackFly", 1.f, true,
                               {{0.f, flyPose(0.f)}, {0.5f, flyPose(8.f)}, {1.f, flyPose(0.f)}});
    Clip jetPackLand =
        poseClip("JetPackLand", 0.5f, false, {{0.f, flyPose(0.f)}, {0.5f, fallPose(0.f)}});
};

constexpr float kQuickFade = 0.06f;
constexpr float kFade = 0.12f;

// State indices on layer 0, as returned by addState; transitions refer to states by these numbers.
struct BaseStates {
    int run, jump, down, jumpPower, doubleJump, roll, slide, crashBack, dead;
    int jetPackJump, jetPackFly, jetPackLand;
};

BaseStates addBaseStates(AnimatorController& c) {
    BaseClips clips;
    BaseStates s{};
    s.run = c.addState(0, "Run", clips.run);  // the entry state
    s.jump = c.addState(0, "Jump", clips.jump);
    s.down = c.addState(0, "Down", clips.down);
    s.jumpPower = c.addState(0, "JumpPower", clips.jumpPower);
    s.doubleJump = c.addState(0, "Double_Jump", clips.doubleJump);
    s.roll = c.addState(0, "Roll", clips.roll);
    s.slide = c.addState(0, "Slide", clips.slide);
    s.crashBack = c.addState(0, "CrashBack", clips.crashBack);
    s.dead = c.addState(0, "Dead", clips.dead);
    s.jetPackJump = c.addState(0, "JetPackJump", clips.jetPackJump);
    s.jetPackFly = c.addState(0, "JetPackFly", clips.jetPackFly);
    s.jetPackLand = c.addState(0, "JetPackLand", clips.jetPackLand);
    return s;
}

void fromEach(AnimatorController& c, std::initializer_list<int> sources, int to,
              const char* trigger, float fade) {
    for (int from : sources) c.addTransition(0, from, to).when(trigger).duration(fade);
}

// A trigger stays set until a transition uses it up, so each one needs an edge wherever it may
// arrive and must not linger. States without a matching edge ignore the trigger for the moment.
void addBaseTransitions(AnimatorController& c, const BaseStates& s) {
    // Explicit sources rather than any-state edges: a trigger fired where it means nothing
    // (a second "CrashBack" while lying, "Run" while running) must not replay a state.
    const std::initializer_list<int> onFeet{s.run,   s.jump,      s.down,      s.roll,
                                            s.slide, s.jumpPower, s.doubleJump};
    // Leaves out crashBack and dead, so neither a crash nor a takeoff can start from them. The
    // list above also leaves out the flight states, yet it does include the airborne jump, fall
    // and flip.
    const std::initializer_list<int> alive{s.run,        s.jump,       s.down,       s.roll,
                                           s.slide,      s.jumpPower,  s.doubleJump, s.jetPackJump,
                                           s.jetPackFly, s.jetPackLand};
    fromEach(c, alive, s.crashBack, "CrashBack", kQuickFade);
    fromEach(c, alive, s.jetPackJump, "JetPackJump", kFade);
    fromEach(c, onFeet, s.jumpPower, "JumpPower", kQuickFade);
    c.addTransition(0, s.run, s.jump).when("Jump").duration(kQuickFade);
    c.addTransition(0, s.run, s.down).when("Down").duration(kFade);
    // Rolling out of a fall slides; everywhere else it is a roll (also mid-air, to drop fast).
    c.addTransition(0, s.down, s.slide).when("Roll").duration(kQuickFade);
    // Roll itself is not a source, so a swipe during a roll does not restart it.
    fromEach(c, {s.run, s.jump, s.jumpPower, s.doubleJump, s.slide}, s.roll, "Roll", kQuickFade);
    // Landing is instant: the probe fires "Run" on every step while near the ground in Down,
    // and a cross-fade would leave Down current long enough to leave a stale trigger behind.
    c.addTransition(0, s.down, s.run).when("Run");
    c.addTransition(0, s.down, s.run).exitTime(5.f).duration(kFade);  // a fall the probe missed
    c.addTransition(0, s.jump, s.down).exitTime(1.f).duration(kFade);
    // The flip has no trigger of its own: it follows when the JumpPower clip has played out.
    c.addTransition(0, s.jumpPower, s.doubleJump).exitTime(1.f).duration(kQuickFade);
    c.addTransition(0, s.doubleJump, s.down).exitTime(1.f).duration(kFade);
    c.addTransition(0, s.roll, s.run).exitTime(1.f).duration(kFade);
    c.addTransition(0, s.slide, s.run).exitTime(1.f).duration(kFade);
    // No fade is needed, since both clips hold the same pose at this point.
    c.addTransition(0, s.crashBack, s.dead).exitTime(1.f);
    c.addTransition(0, s.dead, s.dead).when("CrashBack");  // swallows repeats while lying
    // The way back on the feet after a crash, open even before the fall has finished.
    fromEach(c, {s.crashBack, s.dead}, s.run, "Run", kFade);
    c.addTransition(0, s.jetPackJump, s.jetPackFly).when("JetPackFly").duration(kFade);
    // Takeoff is a source too, so a flight that ends before JetPackFly arrives can still land.
    fromEach(c, {s.jetPackJump, s.jetPackFly}, s.jetPackLand, "JetPackLand", kFade);
    c.addTransition(0, s.jetPackLand, s.down).exitTime(1.f).duration(kFade);
    // Leftovers of a flight that ended in a crash.
    c.addTransition(0, s.run, s.run).when("JetPackLand");
    // Left set, it would cut the next takeoff short as soon as that state was entered; a leftover
    // JetPackLand would turn it straight into a landing. The self-transition uses the trigger up
    // harmlessly while running.
    c.addTransition(0, s.run, s.run).when("JetPackFly");
}

// Each reaction begins and ends on the same empty lean that None holds, so it can start from rest
// and return there without a jerk. Left and right versions are mirror images with the signs
// flipped.
void addReactionLayer(AnimatorController& c) {
    int layer = c.addLayer("Reactions");
    int none = c.addState(layer, "None", leanClip("None", 0.5f, {{0.f, {}}}));
    // The one string names the state, the clip and the trigger, so all three stay in step.
    auto react = [&](const char* trigger, float length, std::vector<LeanKey> keys) {
        int state = c.addState(layer, trigger, leanClip(trigger, length, std::move(keys)));
        // From any state, itself included: a second LeftTurn 0.1 s into the first starts the lean
        // again instead of waiting for its end.
        c.addTransition(layer, kAnyState, state)
            .when(trigger)
            .duration(0.04f)
            .canTransitionToSelf();
        c.addTransition(layer, state, none).exitTime(1.f).duration(0.1f);
    };
    react("LeftTurn", 0.3f, {{0.f, {}}, {0.1f, {12.f, -14.f, 0.f}}, {0.3f, {}}});
    react("RightTurn", 0.3f, {{0.f, {}}, {0.1f, {-12.f, 14.f, 0.f}}, {0.3f, {}}});
    // A side hit swings back past the middle before settling: the first value goes from -14 to 8
    // and then to rest.
    react("LeftSideHit", 0.45f,
          {{0.f, {}}, {0.08f, {-14.f, 10.f, -0.35f}}, {0.25f, {8.f, -4.f, 0.f}}, {0.45f, {}}});
    react("RightSideHit", 0.45f,
          {{0.f, {}}, {0.08f, {14.f, -10.f, 0.35f}}, {0.25f, {-8.f, 4.f, 0.f}}, {0.45f, {}}});
    react("HitLeft", 0.35f, {{0.f, {}}, {0.07f, {10.f, -20.f, 0.f}}, {0.35f, {}}});
    react("HitRight", 0.35f, {{0.f, {}}, {0.07f, {-10.f, 20.f, 0.f}}, {0.35f, {}}});
}

// Every name passed to when() must be declared here with the same spelling and case.
void addTriggers(AnimatorController& c, std::initializer_list<const char*> names) {
    for (const char* name : names) c.addTrigger(name);
}

}  // namespace

std::shared_ptr<const AnimatorController> makeRunnerAnimator() {
    auto c = std::make_shared<AnimatorController>();
    addTriggers(*c, {"Jump", "JumpPower", "Roll", "Down", "Run", "LeftTurn", "RightTurn",
                     "LeftSideHit", "RightSideHit", "CrashBack", "JetPackJump", "JetPackFly",
                     "JetPackLand", "HitLeft", "HitRight"});
    // The inner call runs first and supplies the indices that the transitions connect.
    addBaseTransitions(*c, addBaseStates(*c));
    addReactionLayer(*c);
    return c;
}

// Two states that switch only on triggers: attack starts the blows, and they repeat until Run is
// fired.
std::shared_ptr<const AnimatorController> makePursuerAnimator() {
    auto c = std::make_shared<AnimatorController>();
    addTriggers(*c, {"attack", "Run"});
    int run = c->addState(0, "Run", lurchClip());
    LimbPose raisedArms = stride(0.f);
    raisedArms.armL = raisedArms.armR = -170.f;
    raisedArms.bodyPitch = -10.f;
    LimbPose strike = stride(10.f);
    strike.armL = strike.armR = -20.f;
    strike.bodyPitch = 35.f;
    // The arms come down from -170 to -20 in 0.3 s and take 0.5 s to go up again, a fast blow and
    // a slower recovery. Ending on the opening pose lets the clip loop.
    int attack = c->addState(
        0, "Attack",
        poseClip("Attack", 0.8f, true, {{0.f, raisedArms}, {0.3f, strike}, {0.8f, raisedArms}}));
    c->addTransition(0, run, attack).when("attack").duration(kFade);
    c->addTransition(0, attack, run).when("Run").duration(kFade);
    return c;
}

}  // namespace dl
