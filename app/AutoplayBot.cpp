#include "app/AutoplayBot.h"

#include <algorithm>
#include <cmath>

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
#include "run_ui/Tutorials.h"

namespace dl {
namespace {

// How the bot reads the run. Times are seconds until the runner's front meets a hazard.
constexpr float kLookahead = 60.f;
constexpr float kChangeLaneWithin = 1.0f;  // a blocked lane is left this long before contact
constexpr float kRollWithin = 0.32f;
constexpr float kJumpClearance = 0.25f;  // margin above a hazard's top during a jump
constexpr float kRollHeadroom = 1.15f;   // a bar this high above the feet is rolled under
constexpr double kActionGap = 0.1;       // between two presses, as a quick thumb would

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

// `until` holds the next action back (a player reading a prompt is slower than one dodging).
void AutoplayBot::press(InputSubsystem& input, Key key, double now, double until) {
    input.push(InputEvent::keyDown(key, now));
    held_.push_back(key);
    nextAction_ = std::max(now + kActionGap, until);
}

void AutoplayBot::click(InputSubsystem& input, const std::string& name, double now) {
    input.push(InputEvent::click(name, now));
    nextAction_ = now + 0.5;
}

void AutoplayBot::poll(double now, InputSubsystem& input) {
    double dt = lastPoll_ < 0 ? 0.0 : now - lastPoll_;
    lastPoll_ = now;
    // Keys go up a frame after they went down, as a quick tap.
    for (Key k : held_) input.push(InputEvent::keyUp(k, now));
    held_.clear();

    SceneObject* o = SceneObject::findWithTag("Player");
    auto* player = o ? o->getComponent<PlayerController_QLMTone>() : nullptr;
    if (player) {
        bool isAlive = alive(*player);
        if (isAlive && Time::timeScale() > 0.f) runningSeconds_ += dt;
        if (wasAlive_ && !isAlive) {
            ++crashes_;
            if (firstCrashAt_ < 0) {
                firstCrashAt_ = runningSeconds_;
                Log::line("autoplay: first crash after " + std::to_string(runningSeconds_) + " s");
            }
        }
        wasAlive_ = isAlive;
    }
    if (now < nextAction_) return;
    handleScreens(input, now);
    if (now < nextAction_ || !player || !alive(*player) || Time::timeScale() <= 0.f) return;
    drive(input, now);
}

void AutoplayBot::handleScreens(InputSubsystem& input, double now) {
    IngameUiControlQLMTOne* hud = IngameUiControlQLMTOne::Static.get();
    if (!hud) return;
    if (Time::timeScale() <= 0.f && shown(hud->missionDia)) {
        if (Button* b = buttonIn(hud->missionDia)) {
            ++runs_;
            return click(input, b->object().name(), now);
        }
    }
    if (Time::timeScale() <= 0.f && shown(hud->ResumeMenuParent))
        return click(input, "Resume", now);
    if (shown(hud->unSufficentCoins)) return click(input, "Okay", now);
    if (shown(hud->continueScreen)) {
        // Continue only when the saved coins pay for it; otherwise let the offer run out.
        if (Prefs::getInt(PrefsKeys::kTotalCoins, 0) >= static_cast<int>(hud->continueCoins))
            return click(input, "YesBtn", now);
        return;
    }
    if (auto* end = SceneObject::find("Restart")) {
        if (shown(hud->GameEndMenuParent) && end->activeInHierarchy()) {
            sawEndScreen_ = true;
            return click(input, "Restart", now);
        }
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

int AutoplayBot::chooseLane(const LaneView& view, int current) const {
    auto clearFor = [&](int lane) { return view.lanes[static_cast<size_t>(lane)].distance; };
    int best = current;
    float bestDistance = clearFor(current);
    for (int step : {-1, 1}) {
        int lane = current + step;
        if (lane < 0 || lane > 2 || view.sideBlocked[step < 0 ? 0 : 1]) continue;
        float d = clearFor(lane);
        // Two lanes over is reached through this one: count it when this one is open now.
        int beyond = lane + step;
        if (beyond >= 0 && beyond <= 2 && d > 8.f)
            d = std::max(d, std::min(clearFor(beyond), d + 20.f));
        if (d > bestDistance + 1.f) {
            best = lane;
            bestDistance = d;
        }
    }
    return best;
}

void AutoplayBot::drive(InputSubsystem& input, double now) {
    SceneObject* o = SceneObject::findWithTag("Player");
    auto* p = o->getComponent<PlayerController_QLMTone>();
    float radius = p->controller ? p->controller->radius() : 0.5f;
    // Horizontal speed at the fixed step: 10 · Δt · speed², applied over the step.
    float v = std::max(1.f, 10.f * Time::fixedDeltaTime() * p->speed * p->speed);
    LaneView view =
        scanner_.scan(o->transform().position(), radius, p->LanesPositions, kLookahead, now);
    int lane = static_cast<int>(p->currentLane);
    const LaneHazard& h = view.lanes[static_cast<size_t>(lane)];
    if (!h.present()) return;
    float t = h.distance / (v + h.closing);
    bool grounded = p->controller && p->controller->isGrounded();
    float rise = 0.f, fall = 0.f;
    float launch = p->speed;  // an ordinary jump leaves the ground at the ramp speed
    bool canClear = airWindow(launch, p->gravity, h.top + kJumpClearance, rise, fall) &&
                    (fall - rise) * v > h.depth + 2.f * radius;
    bool canRollUnder = h.bottom > kRollHeadroom;
    bool hard = !h.breakable;

    if (t < kChangeLaneWithin + (canClear || canRollUnder ? -0.4f : 0.f) || h.breakable) {
        int target = chooseLane(view, lane);
        if (target != lane && (hard || t < 1.5f)) {
            return press(input, target < lane ? Key::Left : Key::Right, now);
        }
    }
    if (canRollUnder && t < kRollWithin && grounded) return press(input, Key::Down, now);
    if (canClear && grounded && t <= rise + 0.04f) return press(input, Key::Space, now);
}

}  // namespace dl
