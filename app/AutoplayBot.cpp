#include "app/AutoplayBot.h"

#include <algorithm>
#include <array>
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
#include "engine/ui/Button.h"
#include "engine/ui/UiSubsystem.h"
#include "links/RunLinks.h"
#include "persistence/CoinBalance.h"
#include "player/PlayerController_QLMTone.h"
#include "run_ui/GameEnd.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "run_ui/Tutorials.h"
#include "scenes/run/OverlayAnimations.h"
#include "scenes/shared/RunnerClips.h"

namespace dl {
namespace {

// How the bot reads the run. Times are seconds until the runner's front meets a hazard.
constexpr float kLookahead = 60.f;
constexpr float kChangeLaneWithin = 1.0f;  // a blocked lane is left this long before contact
constexpr float kRollWithin = 0.32f;
constexpr float kJumpClearance = 0.25f;  // margin above a hazard's top during a jump
constexpr float kRollHeadroom = 1.15f;   // a bar this high above the feet is rolled under
constexpr float kAirClearance = 0.1f;    // margin above a hazard while already in the air
constexpr float kJumpLead = 0.08f;       // the press reaches the runner at its next step
constexpr float kRollSeconds = RunnerClipLengths::kRoll;  // the capsule stays low this long
constexpr float kRollDown = 0.06f;       // from the press until the capsule is low
constexpr float kLandToRun = 0.12f;      // from landing until the Run state takes a jump again
constexpr float kCrossingSeconds = 0.4f; // a lane passed through must stay open this long
constexpr float kShiftSeconds = 0.1f;    // from a lane change until the runner is across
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
    IngameUiControlQLMTOne* hud = runlinks::findIfAny<IngameUiControlQLMTOne>();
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

// Continues only when the coins a player can spend pay for it (the offer's own test);
// otherwise lets the offer run out.
void AutoplayBot::answerOffer(InputSubsystem& input, const IngameUiControlQLMTOne& hud,
                              double now) {
    if (spendableCoins() < static_cast<int>(hud.continueCoins)) return;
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

// When the runner's front meets a hazard and when its back has passed it, in seconds from now.
AutoplayBot::Passage AutoplayBot::passage(const LaneHazard& h, float v) const {
    const float closing = v + h.closing;
    return {h.distance / closing, (h.distance + h.depth + 2.f * radius_) / closing};
}

// Whether a jump under way (or one planned, `from` seconds from now; negative when it left the
// ground earlier) keeps the feet above the hazard all the while they pass over it. The height
// is a parabola opening downwards, so its lowest over the passage is at one of the two ends.
bool AutoplayBot::Arc::clears(const LaneHazard& h, Passage p, float margin) const {
    if (!active) return false;
    auto height = [&](float t) {
        t -= from;
        return t < 0.f ? -1.f : lift + rise * t - 0.5f * gravity * t * t;
    };
    const float above = h.top + margin;
    return height(p.meet) > above && height(p.leave) > above;
}

// Walks a lane's hazards in the order the runner meets them and plans a jump or a roll for
// each that the move before it does not already get past. The lane is blocked at the first
// hazard no move gets past in time, or that needs a move before the last one is over.
AutoplayBot::LanePlan AutoplayBot::plan(const LaneHazards& lane, float v, float shift) const {
    // In meeting order (a cart behind a bar may come through it first); a few, so by insertion.
    std::array<std::pair<Passage, const LaneHazard*>, LaneHazards::kKept> order{};
    std::size_t n = 0;
    for (const LaneHazard& h : lane) {
        const Passage p = passage(h, v);
        std::size_t at = n++;
        for (; at > 0 && order[at - 1].first.meet > p.meet; --at) order[at] = order[at - 1];
        order[at] = {p, &h};
    }
    LanePlan result;
    Arc arc = airArc_;
    float ready = std::max(readyIn_, shift);  // when the next jump or roll can start
    int touches = touchesLeft_;
    for (std::size_t i = 0; i < n; ++i) {
        const auto [p, h] = order[i];
        if (i == 0) result.firstMeet = p.meet;
        if (arc.clears(*h, p, kAirClearance)) continue;
        if (h->bottom > kRollHeadroom) {
            // Rolling already, or a roll begun just before the bar stays low until it is past.
            const float rollFrom = rollingUntil_ > 0.f ? rollingUntil_ - kRollSeconds
                                                       : std::max(ready, p.meet - kRollWithin);
            if (rollFrom <= p.meet - kRollDown && p.leave <= rollFrom + kRollSeconds) {
                ready = std::max(ready, rollFrom + kRollSeconds);
                arc = {};
                continue;
            }
        } else {
            float rise = 0.f, fall = 0.f;
            if (airWindow(launchSpeed_, gravity_, h->top + kJumpClearance, rise, fall)) {
                // The bot presses once the hazard is within rise + lead: a start up to a lead
                // ago is still in time, since the press lifts off at the next step.
                const float from = std::max(p.meet - rise - kJumpLead, ready);
                if (from <= p.meet - rise && from + fall >= p.leave) {
                    arc = {true, from, 0.f, launchSpeed_, gravity_};
                    ready = from + 2.f * launchSpeed_ / gravity_ + kLandToRun;
                    continue;
                }
            }
        }
        if (h->breakable && touches-- > 0) {
            // Broken on contact: a touch more towards the limit, but the run goes on.
            result.breaks = true;
            continue;
        }
        result.blockedAt = p.meet;
        return result;
    }
    return result;
}

// How good a lane is for the next moments: free beats one that jumps and rolls get through,
// that beats breaking a barrel or pot, and a blocked lane is only as good as the time until
// it is blocked.
float AutoplayBot::laneScore(const LanePlan& plan) const {
    if (plan.blocked()) return plan.blockedAt;
    if (plan.breaks) return 20.f + plan.firstMeet;
    if (plan.firstMeet < LanePlan::kNever) return 50.f + std::min(plan.firstMeet, 40.f);
    return 100.f;
}

int AutoplayBot::chooseLane(const LaneView& view, int current, float v) const {
    int best = current;
    float bestScore = laneScore(plan(view.lanes[static_cast<size_t>(current)], v, 0.f));
    for (int step : {-1, 1}) {
        int lane = current + step;
        if (lane < 0 || lane > 2 || view.sideBlocked[step < 0 ? 0 : 1]) continue;
        const LanePlan next = plan(view.lanes[static_cast<size_t>(lane)], v, kShiftSeconds);
        float score = laneScore(next);
        // Two lanes over is reached through this one: count it while this one stays open.
        int beyond = lane + step;
        if (beyond >= 0 && beyond <= 2 && next.firstMeet > kCrossingSeconds)
            score = std::max(
                score,
                laneScore(plan(view.lanes[static_cast<size_t>(beyond)], v, 2.f * kShiftSeconds)) -
                    1.f);
        if (score > bestScore + 0.05f) {
            best = lane;
            bestScore = score;
        }
    }
    return best;
}

// What the runner is doing that a plan must build on: a jump in the air, a roll under way.
void AutoplayBot::readRunner(const PlayerController_QLMTone& p, double now) {
    radius_ = p.controller ? p.controller->radius() : 0.5f;
    // Touches of barrels and pots that the run can still take: the last one ends it.
    touchesLeft_ = p.hitCount - p.barrelPotTouche_Count - 1;
    launchSpeed_ = p.speed;  // an ordinary jump leaves the ground at the ramp speed
    gravity_ = p.gravity;
    const bool grounded = p.controller && p.controller->isGrounded();
    airArc_ = {};
    readyIn_ = 0.f;
    if (!grounded) {
        // Gravity takes its share of the vertical speed before each move.
        airArc_ = {true, 0.f, 0.f, p.moveDirection.y, gravity_};
        const float vy = p.moveDirection.y, y = p.transform().position().y;
        readyIn_ = (vy + std::sqrt(vy * vy + 2.f * gravity_ * std::max(y, 0.f))) / gravity_ +
                   kLandToRun;
    }
    // Between the press and the step that lifts off, the jump is as good as under way.
    if (grounded && now - jumpedAt_ < kJumpLead + Time::fixedDeltaTime())
        airArc_ = {true, static_cast<float>(jumpedAt_ - now), 0.f, launchSpeed_, gravity_};
    const double rollLeft = rolledAt_ + kRollSeconds - now;
    rollingUntil_ = rollLeft > 0.0 ? static_cast<float>(rollLeft) : 0.f;
    readyIn_ = std::max(readyIn_, rollingUntil_);
}

void AutoplayBot::drive(InputSubsystem& input, double now) {
    SceneObject* o = SceneObject::findWithTag("Player");
    auto* p = o->getComponent<PlayerController_QLMTone>();
    readRunner(*p, now);
    // Horizontal speed at the fixed step: 10 · Δt · speed², applied over the step.
    float v = std::max(1.f, 10.f * Time::fixedDeltaTime() * p->speed * p->speed);
    LaneView view =
        scanner_.scan(o->transform().position(), radius_, p->LanesPositions, kLookahead, now);
    int lane = static_cast<int>(p->currentLane);
    const LaneHazards& here = view.lanes[static_cast<size_t>(lane)];
    if (debug_) describe(view, lane, v, *p);
    if (here.empty()) return;
    const LanePlan ahead = plan(here, v, 0.f);
    const bool trouble = ahead.blocked() ? ahead.blockedAt < kChangeLaneWithin
                                         : ahead.breaks && ahead.firstMeet < kChangeLaneWithin;
    if (trouble) {
        int target = chooseLane(view, lane, v);
        if (target != lane) return press(input, target < lane ? Key::Left : Key::Right, now);
    }
    // A jump or roll starts only from the Run state (a press elsewhere is lost, or waits as a
    // trigger and fires a second move later), so act once the runner is running again.
    bool grounded = p->controller && p->controller->isGrounded();
    bool running = p->playerAnimator && p->playerAnimator->currentStateHash(0) == p->runState &&
                   !p->playerAnimator->isInTransition(0);
    if (!grounded || !running || now < nextMove_) return;
    // The first hazard that the move under way does not get past decides the next move.
    const LaneHazard* next = nullptr;
    Passage first{LanePlan::kNever, LanePlan::kNever};
    for (const LaneHazard& h : here) {
        const Passage pass = passage(h, v);
        if (pass.meet < first.meet && !airArc_.clears(h, pass, kAirClearance)) {
            first = pass;
            next = &h;
        }
    }
    if (!next) return;
    bool roll = next->bottom > kRollHeadroom;
    float rise = 0.f, fall = 0.f;
    const bool over = !roll && airWindow(launchSpeed_, gravity_, next->top + kJumpClearance, rise,
                                         fall) && fall - rise >= first.leave - first.meet;
    // A barrel or pot that no jump gets over is broken rather than landed on; anything else is
    // jumped at even so, as the last thing left.
    if (!roll && !over && next->breakable) return;
    if (roll ? first.meet < kRollWithin : first.meet <= rise + kJumpLead) {
        nextMove_ = now + kMoveCooldown;
        (roll ? rolledAt_ : jumpedAt_) = now;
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
    for (const LaneHazards& lane : view.lanes) {
        lastLook_ += "[";
        for (const LaneHazard& l : lane) {
            std::snprintf(buf, sizeof buf, "d %.1f dep %.1f b %.2f t %.2f c %.1f br %d; ",
                          l.distance, l.depth, l.bottom, l.top, l.closing, l.breakable);
            lastLook_ += buf;
        }
        lastLook_ += "] ";
    }
}

}  // namespace dl
