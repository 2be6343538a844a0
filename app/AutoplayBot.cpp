#include "app/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSubsystem.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSubsystem.h"
#include "persistence/PrefsKeys.h"
#include "player/PlayerController_QLMTone.h"
#include "run_ui/GameEnd.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "run_ui/RunLinks.h"
#include "run_ui/Tutorials.h"
#include "scenes/run/OverlayAnimations.h"

namespace dl {
namespace {

// How the bot reads the run. Times are seconds until the runner's front meets a hazard.
constexpr float kLookahead = 60.f;
constexpr float kChangeLaneWithin = 1.0f;  // a blocked lane is left this long before contact
constexpr float kRollWithin = 0.32f;
constexpr float kJumpClearance = 0.25f;  // margin above a hazard's top during a jump
constexpr float kRollHeadroom = 1.15f;   // a bar this high above the feet is rolled under
constexpr float kJumpLead = 0.08f;       // the press reaches the runner at its next step
constexpr float kReactionTime = 0.22f;   // the least time a jump or roll needs to be started
constexpr double kMoveCooldown = 0.35;   // after a jump or roll, before the next one
constexpr double kActionGap = 0.1;       // between two presses, as a quick thumb would
// Longer than an offer, the not-enough-coins panel and a revival take together: a runner down
// this long with no end screen is in a run that will never end.
constexpr double kLongestDown = 10.0;
constexpr std::uint64_t kPaymentDrawsSalt = 0xB07B07ull;

bool alive(const PlayerController_QLMTone& p) {
    return p.CurrentState == PlayerStates::PlayerAlive || p.CurrentState == PlayerStates::fly ||
           p.CurrentState == PlayerStates::powerJump;
}

bool shown(const ObjectRef& o) {
    return o && o->activeInHierarchy();
}

// The first active button inside a panel (the start dialog's "tap to start").
Button* buttonIn(const ObjectRef& panel) {
    return panel ? panel->getComponentInChildren<Button>() : nullptr;
}

// How long after leaving the ground a jump at launch speed s under gravity g stays above h:
// the two roots of s t − g t² / 2 = h. False when the jump never gets that high.
bool airWindow(float s, float g, float h, float& rise, float& fall) {
    float disc = s * s - 2.f * g * h;
    if (disc <= 0.f || g <= 0.f) return false;
    rise = (s - std::sqrt(disc)) / g;
    fall = (s + std::sqrt(disc)) / g;
    return true;
}

}  // namespace

AutoplayBot::AutoplayBot(Payment payment) : payment_(payment), paymentDraws_(kPaymentDrawsSalt) {}

// `until` holds the next action back (a player reading a prompt is slower than one dodging).
// A key is held for `hold` seconds (at least a frame): a jump press must last until a
// physics step has seen it, or its release clears the request again.
void AutoplayBot::press(InputSubsystem& input, Key key, double now, double until, double hold) {
    if (debug_) Log::line("autoplay: " + std::string(keyName(key)) + " after " + lastLook_);
    input.push(InputEvent::keyDown(key, now));
    held_.push_back({key, now + hold});
    nextAction_ = std::max(now + kActionGap, until);
}

void AutoplayBot::click(InputSubsystem& input, const std::string& name, double now) {
    input.push(InputEvent::click(name, now));
    nextAction_ = now + 0.5;
}

void AutoplayBot::poll(double now, InputSubsystem& input) {
    double dt = lastPoll_ < 0 ? 0.0 : now - lastPoll_;
    lastPoll_ = now;
    std::erase_if(held_, [&](const HeldKey& k) {
        if (now < k.releaseAt) return false;
        input.push(InputEvent::keyUp(k.key, now));
        return true;
    });

    SceneObject* o = SceneObject::findWithTag("Player");
    auto* player = o ? o->getComponent<PlayerController_QLMTone>() : nullptr;
    if (player) {
        bool isAlive = alive(*player);
        if (isAlive && Time::timeScale() > 0.f) runningSeconds_ += dt;
        if (wasAlive_ && !isAlive) {
            ++crashes_;
            if (debug_) Log::line("autoplay: crash; last look: " + lastLook_);
            if (firstCrashAt_ < 0) {
                firstCrashAt_ = runningSeconds_;
                Log::line("autoplay: first crash after " + std::to_string(runningSeconds_) + " s");
            }
        }
        wasAlive_ = isAlive;
        followRun(*player, now);
    }
    if (now < nextAction_) return;
    handleScreens(input, now);
    if (now < nextAction_ || !player || !alive(*player) || Time::timeScale() <= 0.f) return;
    drive(input, now);
}

// Watches for the two ways a run can go wrong for good: a runner running below the road (it
// fell through the track), and a runner lying still with no end screen coming. A runner that
// runs again in the same run was revived by a continue.
void AutoplayBot::followRun(const PlayerController_QLMTone& player, double now) {
    if (alive(player)) {
        if (downSince_ >= 0 && !runEnded_) ++continues_;
        downSince_ = -1.0;
        lowestRunningY_ = std::min(lowestRunningY_, player.transform().position().y);
        return;
    }
    if (downSince_ < 0) downSince_ = now;
    if (runEnded_ || runStuck_ || now - downSince_ <= kLongestDown) return;
    runStuck_ = true;
    ++stuckRuns_;
    Log::line("autoplay: the runner has been down for " + std::to_string(now - downSince_) +
              " s and the run has not ended");
}

void AutoplayBot::handleScreens(InputSubsystem& input, double now) {
    // A full-screen ad covers the game: close it first, as a player does.
    if (UiSubsystem::findActiveControl("CloseAd")) return click(input, "CloseAd", now);
    IngameUiControlQLMTOne* hud = runlinks::find<IngameUiControlQLMTOne>();
    if (!hud) return;
    if (!shown(hud->continueScreen)) payAt_ = -1.0;
    if (Time::timeScale() <= 0.f && shown(hud->missionDia)) {
        if (Button* b = buttonIn(hud->missionDia)) {
            ++runs_;
            runEnded_ = runStuck_ = false;
            return click(input, b->object().name(), now);
        }
    }
    if (Time::timeScale() <= 0.f && shown(hud->ResumeMenuParent))
        return click(input, "Resume", now);
    if (shown(hud->unSufficentCoins)) return click(input, "Okay", now);
    if (shown(hud->continueScreen)) return answerOffer(input, *hud, now);
    if (shown(hud->GameEndMenuParent) && !runEnded_) {
        runEnded_ = true;
        ++endedRuns_;
    }
    // The name is looked for among every object: only once the end screen shows.
    if (shown(hud->GameEndMenuParent)) {
        if (auto* end = SceneObject::find("Restart"); end && end->activeInHierarchy())
            return click(input, "Restart", now);
    }
    if (Tutorials* tutorial = findTutorial(now);
        tutorial && tutorial->showTuto && tutorial->isActiveAndEnabled()) {
        // Make the move the tutorial asks for, as a player following its arrows would.
        if (tutorial->swipeLeft) return press(input, Key::Left, now, now + 0.6);
        if (tutorial->swipeRight) return press(input, Key::Right, now, now + 0.6);
        if (tutorial->swipeUp) return press(input, Key::Up, now, now + 0.6);
        if (tutorial->swipeDown) return press(input, Key::Down, now, now + 0.6);
    }
}

// Continues only when the saved coins pay for it; otherwise lets the offer run out.
void AutoplayBot::answerOffer(InputSubsystem& input, const IngameUiControlQLMTOne& hud,
                              double now) {
    if (Prefs::getInt(PrefsKeys::kTotalCoins, 0) < static_cast<int>(hud.continueCoins)) return;
    if (payAt_ < 0) {
        const bool atRandom = payment_ == Payment::AtRandomMoment;
        payAt_ =
            now + (atRandom ? paymentDraws_.value01() * RunOverlayAnimator::kContinueSeconds : 0.f);
    }
    if (now < payAt_) return;
    payAt_ = -1.0;
    click(input, "YesBtn", now);
}

Tutorials* AutoplayBot::findTutorial(double now) {
    if (Tutorials* t = tutorial_.get()) return t;
    if (now < nextTutorialSearch_) return nullptr;
    nextTutorialSearch_ = now + 1.0;
    for (const auto& o : Engine::current().world().objects())
        if (auto* t = o->getComponent<Tutorials>()) {
            tutorial_ = t;
            return t;
        }
    return nullptr;
}

// How good a lane is for the next moments: free beats passable (a jump or a roll gets over
// it), passable beats a barrel or pot, and a wall is only as good as the time until it.
float AutoplayBot::laneScore(const LaneHazard& h, float v) const {
    if (!h.present()) return 1000.f;
    if (h.breakable) return 200.f + h.distance;
    if (passable(h, v)) return 500.f + h.distance;
    return h.distance;
}

bool AutoplayBot::passable(const LaneHazard& h, float v) const {
    // Too close to start a jump or a roll in time (a lane change lands here late).
    if (h.distance / (v + h.closing) < kReactionTime) return false;
    if (h.bottom > kRollHeadroom) return true;
    float rise = 0.f, fall = 0.f;
    return airWindow(launchSpeed_, gravity_, h.top + kJumpClearance, rise, fall) &&
           (fall - rise) * (v + h.closing) > h.depth + 2.f * radius_ + 1.f;
}

int AutoplayBot::chooseLane(const LaneView& view, int current, float v) const {
    int best = current;
    float bestScore = laneScore(view.lanes[static_cast<size_t>(current)], v);
    for (int step : {-1, 1}) {
        int lane = current + step;
        if (lane < 0 || lane > 2 || view.sideBlocked[step < 0 ? 0 : 1]) continue;
        float score = laneScore(view.lanes[static_cast<size_t>(lane)], v);
        // Two lanes over is reached through this one: count it while this one stays open.
        int beyond = lane + step;
        if (beyond >= 0 && beyond <= 2 && view.lanes[static_cast<size_t>(lane)].distance > 12.f)
            score = std::max(score, laneScore(view.lanes[static_cast<size_t>(beyond)], v) - 50.f);
        if (score > bestScore + 1.f) {
            best = lane;
            bestScore = score;
        }
    }
    return best;
}

void AutoplayBot::drive(InputSubsystem& input, double now) {
    SceneObject* o = SceneObject::findWithTag("Player");
    auto* p = o->getComponent<PlayerController_QLMTone>();
    radius_ = p->controller ? p->controller->radius() : 0.5f;
    launchSpeed_ = p->speed;  // an ordinary jump leaves the ground at the ramp speed
    gravity_ = p->gravity;
    // Horizontal speed at the fixed step: 10 · Δt · speed², applied over the step.
    float v = std::max(1.f, 10.f * Time::fixedDeltaTime() * p->speed * p->speed);
    LaneView view =
        scanner_.scan(o->transform().position(), radius_, p->LanesPositions, kLookahead, now);
    int lane = static_cast<int>(p->currentLane);
    const LaneHazard& h = view.lanes[static_cast<size_t>(lane)];
    if (debug_) describe(view, lane, v, *p);
    if (!h.present()) return;
    float t = h.distance / (v + h.closing);
    bool grounded = p->controller && p->controller->isGrounded();
    // The current lane's hazard was passable when it came within reach; don't give up on it
    // because it is now too close to start, unless leaving the lane is still possible.
    bool canPass = passable(h, v) || (t < kReactionTime && h.bottom > kRollHeadroom);
    if ((!canPass || h.breakable) && t < kChangeLaneWithin) {
        int target = chooseLane(view, lane, v);
        if (target != lane) return press(input, target < lane ? Key::Left : Key::Right, now);
    }
    // A jump or roll starts only from the Run state (a press elsewhere is lost, or waits as a
    // trigger and fires a second move later), so act once the runner is running again.
    bool running = p->playerAnimator && p->playerAnimator->currentStateHash(0) == p->runState &&
                   !p->playerAnimator->isInTransition(0);
    if (!grounded || !running || now < nextMove_) return;
    bool roll = h.bottom > kRollHeadroom;
    float rise = 0.f, fall = 0.f;
    if (!roll) airWindow(launchSpeed_, gravity_, h.top + kJumpClearance, rise, fall);
    if (roll ? t < kRollWithin : t <= rise + kJumpLead) {
        nextMove_ = now + kMoveCooldown;
        press(input, roll ? Key::Down : Key::Space, now, 0.0, roll ? 0.0 : 0.1);
    }
}

void AutoplayBot::describe(const LaneView& view, int lane, float v,
                           const PlayerController_QLMTone& p) {
    char buf[256];
    bool running = p.playerAnimator && p.playerAnimator->currentStateHash(0) == p.runState;
    std::snprintf(buf, sizeof buf, "t %.2f lane %d v %.1f y %.2f grounded %d run %d side %d%d | ",
                  Time::time(), lane, v, p.transform().position().y,
                  p.controller && p.controller->isGrounded(), running, view.sideBlocked[0],
                  view.sideBlocked[1]);
    lastLook_ = buf;
    for (const auto& l : view.lanes) {
        std::snprintf(buf, sizeof buf, "[d %.1f dep %.1f b %.2f t %.2f c %.1f br %d] ", l.distance,
                      l.depth, l.bottom, l.top, l.closing, l.breakable);
        lastLook_ += buf;
    }
}

}  // namespace dl
