/*
 * Builds the animator controllers of the run overlay in code, from clips made of a few keyframes
 * each. The two banner kinds share one state machine and differ only in the clips they put into
 * it, scaling or sliding. The overlay's own controller is wired by hand and has two layers that
 * run side by side. The results are returned as shared pointers to const, so an animator can play
 * them but not rewire them.
 */
#include "scenes/run/OverlayAnimations.h"

#include <vector>

namespace dl {
namespace {

using Keys = std::vector<Keyframe>;

// Gives x and y the same keys, so the element keeps its proportions. The path is relative to the
// object with the animator; an empty one means that object.
std::shared_ptr<AnimationClip> scaleClip(const std::string& name, const std::string& path,
                                         float length, bool looping, const Keys& keys) {
    auto clip = std::make_shared<AnimationClip>(name, length, looping);
    clip->addCurve(path, "localScale.x", keys);
    clip->addCurve(path, "localScale.y", keys);
    return clip;
}

std::shared_ptr<AnimationClip> slideClip(const std::string& name, float length, const Keys& x,
                                         float y) {
    auto clip = std::make_shared<AnimationClip>(name, length, false);
    clip->addCurve("", "localPosition.x", x);
    // One key holds y still for the whole clip.
    clip->addCurve("", "localPosition.y", {{0.f, y}});
    return clip;
}

// Hidden → Shown on `show`, Shown → Leaving on `hide`, Leaving → Hidden when done. A `hide`
// with nothing shown is swallowed, so it cannot cut the next banner short.
void showHideMachine(AnimatorController& c, const std::string& show, const std::string& hide,
                     std::shared_ptr<AnimationClip> hidden, std::shared_ptr<AnimationClip> shown,
                     std::shared_ptr<AnimationClip> leaving) {
    c.addTrigger(show);
    c.addTrigger(hide);
    int rest = c.addState(0, "Hidden", std::move(hidden));
    int in = c.addState(0, "Shown", std::move(shown));
    int out = c.addState(0, "Leaving", std::move(leaving));
    // Starting from any state, itself included, lets a new `show` replay the entrance while a
    // banner is still up or already leaving.
    c.addTransition(0, kAnyState, in).when(show).canTransitionToSelf();
    c.addTransition(0, in, out).when(hide);
    // Exit time 1 is the end of the clip, so the banner finishes leaving before it rests.
    c.addTransition(0, out, rest).exitTime(1.f);
    c.addTransition(0, rest, rest).when(hide);
}

}  // namespace

std::shared_ptr<const AnimatorController> makePopBanner(const std::string& show,
                                                        const std::string& hide) {
    auto c = std::make_shared<AnimatorController>();
    showHideMachine(*c, show, hide, scaleClip("Hidden", "", 0.1f, true, {{0.f, 0.f}}),
                    scaleClip("Shown", "", 0.3f, false, {{0.f, 0.f}, {0.18f, 1.15f}, {0.3f, 1.f}}),
                    scaleClip("Leaving", "", 0.2f, false, {{0.f, 1.f}, {0.2f, 0.f}}));
    return c;
}

std::shared_ptr<const AnimatorController> makeSlideBanner(const std::string& show,
                                                          const std::string& hide, float hiddenX,
                                                          float shownX, float y) {
    auto c = std::make_shared<AnimatorController>();
    // Runs 5% of the way past the target before settling. The sign follows the direction of
    // travel, so it works from either side: from 720 to 0 it is 0 + (0 - 720) * 0.05 = -36.
    const float overshoot = shownX + (shownX - hiddenX) * 0.05f;
    showHideMachine(
        *c, show, hide, slideClip("Hidden", 0.1f, {{0.f, hiddenX}}, y),
        slideClip("Shown", 0.4f, {{0.f, hiddenX}, {0.3f, overshoot}, {0.4f, shownX}}, y),
        slideClip("Leaving", 0.3f, {{0.f, shownX}, {0.3f, hiddenX}}, y));
    return c;
}

std::shared_ptr<const AnimatorController> makeRunOverlayAnimator(const RunOverlayAnimator& paths) {
    auto c = std::make_shared<AnimatorController>();
    c->addTrigger("CountinueBoXMoving");
    c->addTrigger(RunOverlayAnimator::kDecline);
    c->addTrigger("coinPunch");
    const float t = RunOverlayAnimator::kContinueSeconds;
    // Idle keeps the timer bar full and "finish" keeps it empty; both loop, so they hold until a
    // trigger moves the machine on.
    auto idle = std::make_shared<AnimationClip>("Idle", 1.f, true);
    idle->addCurve(paths.timerPath, "localScale.x", {{0.f, 1.f}});
    auto box = std::make_shared<AnimationClip>("ContinueBox", t, false);
    // The curve ends exactly at the clip's length, so the bar is empty at the moment the exit time
    // below leads to "finish". Both follow kContinueSeconds.
    box->addCurve(paths.timerPath, "localScale.x", {{0.f, 1.f}, {t, 0.f}});
    box->addCurve(paths.boxPath, "localScale.x", {{0.f, 0.3f}, {0.2f, 1.08f}, {0.3f, 1.f}});
    box->addCurve(paths.boxPath, "localScale.y", {{0.f, 0.3f}, {0.2f, 1.08f}, {0.3f, 1.f}});
    auto done = std::make_shared<AnimationClip>("finish", 1.f, true);
    done->addCurve(paths.timerPath, "localScale.x", {{0.f, 0.f}});
    c->addState(0, "Idle", idle);
    int running = c->addState(0, "ContinueBox", box);
    int finish = c->addState(0, "finish", done);
    c->addTransition(0, kAnyState, running).when("CountinueBoXMoving").canTransitionToSelf();
    c->addTransition(0, running, finish).exitTime(1.f);
    // Declining leads to the same state as running out of time, so both end the offer in one way.
    c->addTransition(0, running, finish).when(RunOverlayAnimator::kDecline);

    // A layer of its own lets the coin icon punch without disturbing the continue countdown.
    int layer = c->addLayer("CoinIcon");
    c->addState(layer, "Rest", scaleClip("Rest", paths.coinIconPath, 0.1f, true, {{0.f, 1.f}}));
    int punch = c->addState(layer, "Punch",
                            scaleClip("Punch", paths.coinIconPath, 0.25f, false,
                                      {{0.f, 1.f}, {0.08f, 1.45f}, {0.25f, 1.f}}));
    c->addTransition(layer, kAnyState, punch).when("coinPunch").canTransitionToSelf();
    // The 0 is the index of "Rest", the first state added to this layer. Adding another state
    // before it would send the punch to the wrong place.
    c->addTransition(layer, punch, 0).exitTime(1.f);
    return c;
}

}  // namespace dl
