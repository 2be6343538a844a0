/*
 * Builds the animation state machines of the runner and the pursuer as immutable controllers. For
 * the runner, triggers are declared first, then base states are added and joined by transitions,
 * and last comes a separate layer of leans. Gameplay steers it by firing triggers; moves that end
 * by themselves go on through exit times, which count in clip lengths.
 */
#include "scenes/shared/RunnerAnimator.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "scenes/shared/RigPose.h"
#include "scenes/shared/RunnerClips.h"

namespace dl {
namespace {

// Fade lengths in seconds: the quick one for moves that must show at once, the longer one for
// softer changes.
constexpr float kQuickFade = 0.06f;
constexpr float kFade = 0.12f;

// State numbers handed out by the controller, kept so that the transitions can name their ends.
struct BaseStates {
    int run, jump, down, jumpPower, doubleJump, roll, slide, crashBack, dead;
    int jetPackJump, jetPackFly, jetPackLand;
};

BaseStates addBaseStates(AnimatorController& c) {
    const RunnerClips clips = RunnerClips::make();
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

// Adds one transition per source, all sharing a trigger and a fade. A state left out of the list
// does not react to that trigger.
void fromEach(AnimatorController& c, std::initializer_list<int> sources, int to,
              const char* trigger, float fade) {
    for (int from : sources) c.addTransition(0, from, to).when(trigger).duration(fade);
}

void addBaseTransitions(AnimatorController& c, const BaseStates& s) {
    // Explicit sources rather than any-state edges: a trigger fired where it means nothing
    // (a second "CrashBack" while lying, "Run" while running) must not replay a state.
    const std::initializer_list<int> onFeet{s.run,   s.jump,      s.down,      s.roll,
                                            s.slide, s.jumpPower, s.doubleJump};
    // The flight states are here but not in onFeet, so a launch cannot interrupt a flight while a
    // crash can. CrashBack and Dead are in neither list: only "Run" brings the runner back from
    // them.
    const std::initializer_list<int> alive{s.run,        s.jump,       s.down,       s.roll,
                                           s.slide,      s.jumpPower,  s.doubleJump, s.jetPackJump,
                                           s.jetPackFly, s.jetPackLand};
    fromEach(c, alive, s.crashBack, "CrashBack", kQuickFade);
    fromEach(c, alive, s.jetPackJump, "JetPackJump", kFade);
    fromEach(c, onFeet, s.jumpPower, "JumpPower", kQuickFade);
    // Run is the only source, so a jump asked for in the air starts nothing.
    c.addTransition(0, s.run, s.jump).when("Jump").duration(kQuickFade);
    c.addTransition(0, s.run, s.down).when("Down").duration(kFade);
    // Rolling out of a fall slides; everywhere else it is a roll (also mid-air, to drop fast).
    c.addTransition(0, s.down, s.slide).when("Roll").duration(kQuickFade);
    // Roll itself is not a source, so a roll under way is not restarted. Down is missing because
    // the line above sends it to Slide.
    fromEach(c, {s.run, s.jump, s.jumpPower, s.doubleJump, s.slide}, s.roll, "Roll", kQuickFade);
    // Landing is instant: the probe fires "Run" on every step while near the ground in Down,
    // and a cross-fade would leave Down current long enough to leave a stale trigger behind.
    c.addTransition(0, s.down, s.run).when("Run");
    // The fall clip loops every 0.6 s, so five lengths make this fallback wait about 3 s.
    c.addTransition(0, s.down, s.run).exitTime(5.f).duration(kFade);  // a fall the probe missed
    c.addTransition(0, s.jump, s.down).exitTime(1.f).duration(kFade);
    // A launch runs through three states without further triggers: 0.18 s of JumpPower, 0.7 s of
    // flip, then Down until the landing.
    c.addTransition(0, s.jumpPower, s.doubleJump).exitTime(1.f).duration(kQuickFade);
    c.addTransition(0, s.doubleJump, s.down).exitTime(1.f).duration(kFade);
    c.addTransition(0, s.roll, s.run).exitTime(1.f).duration(kFade);
    c.addTransition(0, s.slide, s.run).exitTime(1.f).duration(kFade);
    // No fade is needed: the crash clip ends in the same pose that Dead holds, pitch -88 at hip
    // height 0.28.
    c.addTransition(0, s.crashBack, s.dead).exitTime(1.f);
    c.addTransition(0, s.dead, s.dead).when("CrashBack");  // swallows repeats while lying
    fromEach(c, {s.crashBack, s.dead}, s.run, "Run", kFade);
    c.addTransition(0, s.jetPackJump, s.jetPackFly).when("JetPackFly").duration(kFade);
    fromEach(c, {s.jetPackJump, s.jetPackFly}, s.jetPackLand, "JetPackLand", kFade);
    c.addTransition(0, s.jetPackLand, s.down).exitTime(1.f).duration(kFade);
    // Leftovers of a flight that ended in a crash.
    c.addTransition(0, s.run, s.run).when("JetPackLand");
    // A trigger still set would wait for the next flight and cut its take-off short as soon as
    // JetPackJump was entered.
    c.addTransition(0, s.run, s.run).when("JetPackFly");
}

// Short leans that play over whatever the base layer is doing. They move only the lean pivot, so
// they need no knowledge of the base state.
void addReactionLayer(AnimatorController& c) {
    int layer = c.addLayer("Reactions");
    // The resting state is added first and holds a single key with no lean, so the figure stands
    // upright between reactions.
    int none = c.addState(layer, "None", leanClip("None", 0.5f, {{0.f, {}}}));
    // Adds a state named after its trigger, reachable from any state of the layer and also from
    // itself, so a second hit during the first starts the lean afresh. When the clip ends it fades
    // back to None.
    auto react = [&](const char* trigger, float length, std::vector<LeanKey> keys) {
        int state = c.addState(layer, trigger, leanClip(trigger, length, std::move(keys)));
        c.addTransition(layer, kAnyState, state)
            .when(trigger)
            .duration(0.04f)
            .canTransitionToSelf();
        c.addTransition(layer, state, none).exitTime(1.f).duration(0.1f);
    };
    // Keys are roll, yaw and shift. Here the figure leans 12 degrees left and turns 14 degrees
    // left by 0.1 s, then straightens by 0.3 s.
    react("LeftTurn", 0.3f, {{0.f, {}}, {0.1f, {12.f, -14.f, 0.f}}, {0.3f, {}}});
    react("RightTurn", 0.3f, {{0.f, {}}, {0.1f, {-12.f, 14.f, 0.f}}, {0.3f, {}}});
    // A side hit has a rebound: at 0.08 s the figure is jolted 0.35 units left while leaning 14
    // degrees right, at 0.25 s it has swung 8 degrees the other way, and at 0.45 s it is upright.
    react("LeftSideHit", 0.45f,
          {{0.f, {}}, {0.08f, {-14.f, 10.f, -0.35f}}, {0.25f, {8.f, -4.f, 0.f}}, {0.45f, {}}});
    react("RightSideHit", 0.45f,
          {{0.f, {}}, {0.08f, {14.f, -10.f, 0.35f}}, {0.25f, {-8.f, 4.f, 0.f}}, {0.45f, {}}});
    react("HitLeft", 0.35f, {{0.f, {}}, {0.07f, {10.f, -20.f, 0.f}}, {0.35f, {}}});
    react("HitRight", 0.35f, {{0.f, {}}, {0.07f, {-10.f, 20.f, 0.f}}, {0.35f, {}}});
}

void addTriggers(AnimatorController& c, std::initializer_list<const char*> names) {
    for (const char* name : names) c.addTrigger(name);
}

}  // namespace

std::shared_ptr<const AnimatorController> makeRunnerAnimator() {
    auto c = std::make_shared<AnimatorController>();
    addTriggers(*c, {"Jump", "JumpPower", "Roll", "Down", "Run", "LeftTurn", "RightTurn",
                     "LeftSideHit", "RightSideHit", "CrashBack", "JetPackJump", "JetPackFly",
                     "JetPackLand", "HitLeft", "HitRight"});
    addBaseTransitions(*c, addBaseStates(*c));
    addReactionLayer(*c);
    return c;
}

// The attack clip loops and its state has no exit time, so the blows repeat until "Run" arrives.
std::shared_ptr<const AnimatorController> makePursuerAnimator() {
    auto c = std::make_shared<AnimatorController>();
    addTriggers(*c, {"attack", "Run"});
    const PursuerClips clips = PursuerClips::make();
    int run = c->addState(0, "Run", clips.run);
    int attack = c->addState(0, "Attack", clips.attack);
    c->addTransition(0, run, attack).when("attack").duration(kFade);
    c->addTransition(0, attack, run).when("Run").duration(kFade);
    return c;
}

}  // namespace dl
