#include "track/coinControl.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "links/HudLink.h"
#include "links/RunLinks.h"
#include "links/RunnerLink.h"
#include "track/GameControllerQLMTONE.h"

namespace {

const dl::Vec3 kHeightWidening{0.f, 3.3f, 0.f};
const dl::Vec3 kMagnetBox{7.f, 7.f, 7.f};  // the coin's local units
constexpr float kSpinPerStep = 2.f;        // degrees per physics step
constexpr int kSpinOffsetPerCoin = 4;      // degrees between consecutive coins' start angles
constexpr float kFlySpeed = 80.f;          // units per second
// The coin heads for a point just ahead of the runner and is caught within this distance.
const dl::Vec3 kAheadOfRunner{0.f, 0.f, 6.f};
constexpr float kCatchDistance = 4.f;
// Up and to the side of the camera, towards the HUD's coin counter.
const dl::Vec3 kHudTargetOffset{-320.f, 500.f, 860.f};
constexpr float kLingerSeconds = 1.f;

void spin(dl::Transform& model, float degrees) {
    model.rotate({0.f, degrees, 0.f}, dl::Space::Self);
}

}  // namespace

coinControl::coinControl() {
    registerMethod("MoveCoinAway", &coinControl::MoveCoinAway);
    registerMethod("ForgetUnseen", &coinControl::ForgetUnseen);
}

void coinControl::onEnable() {
    thisTrans = &transform();
    box = getComponent<dl::BoxCollider>();
    if (box) {
        box->setSize(box->size() + kHeightWidening);
        originalScale = box->size();
    }
    RunnerLink::switchOnMagnetPower.add(this, &coinControl::onMagenetPower);
    RunnerLink::switchOFFMagnetPower.add(this, &coinControl::offMagenetPower);
    RunnerLink::gameEnded.add(this, &coinControl::onGameEnd);
    coinTrans = transform().childCount() > 0 ? transform().child(0) : nullptr;
}

void coinControl::onDisable() {
    RunnerLink::switchOnMagnetPower.remove(this, &coinControl::onMagenetPower);
    RunnerLink::switchOFFMagnetPower.remove(this, &coinControl::offMagenetPower);
    RunnerLink::gameEnded.remove(this, &coinControl::onGameEnd);
}

void coinControl::onStart() {
    if (coinTrans) spin(*coinTrans, static_cast<float>(turnCount));
    turnCount += kSpinOffsetPerCoin;
    if (isONMagetPower) onMagenetPower(nullptr, dl::EventArgs{});
    restUntilSeen();
}

// The start runs before the first step's pass, so every step from now on is one it misses.
void coinControl::restUntilSeen() {
    if (moveToPlayer || moveToCoinTarget) return;  // picked up before its start
    restingSince_ = dl::Time::physicsStepCount();
    setPhysicsStepsPaused(true);
}

// Woken between passes, or after its own pass ran: the count holds every step it missed.
void coinControl::wake() {
    if (restingSince_ < 0) return;
    const long long missed = dl::Time::physicsStepCount() - restingSince_;
    restingSince_ = -1;
    setPhysicsStepsPaused(false);
    if (coinTrans && missed > 0)
        spin(*coinTrans, static_cast<float>(std::fmod(kSpinPerStep * double(missed), 360.0)));
}

void coinControl::onMagenetPower(const void*, const dl::EventArgs&) {
    isONMagetPower = true;
    if (box) box->setSize(kMagnetBox);
}

void coinControl::offMagenetPower(const void*, const dl::EventArgs&) {
    isONMagetPower = false;
    if (box) box->setSize(originalScale);
}

void coinControl::resetSize() {
    if (box) box->setSize(originalScale);
}

void coinControl::onGameEnd(const void*, const dl::EventArgs&) {
    dl::SceneObject::destroy(&object());
}

// The box goes for good: the reference is dropped at once, so magnet events arriving before
// the end of the frame leave the picked-up coin alone too.
void coinControl::MoveToPlayer() {
    wake();
    moveToPlayer = true;
    if (!box) return;
    box->setEnabled(false);
    invoke("MoveCoinAway", 0.05f);
    dl::SceneObject::destroy(box.get());
    box.reset();
}

void coinControl::MoveCoinAway() {
    moveToPlayer = false;
    moveToCoinTarget = true;
}

void coinControl::onPhysicsStep() {
    if (coinTrans) spin(*coinTrans, kSpinPerStep);
    float step = kFlySpeed * dl::Time::deltaTime();
    const dl::Vec3 runner = RunnerLink::thisPosition;
    if (moveToPlayer) {
        thisTrans->setPosition(
            dl::moveTowards(thisTrans->position(), runner + kAheadOfRunner, step));
        if (glm::distance(thisTrans->position(), runner) < kCatchDistance) {
            moveToPlayer = false;
            moveToCoinTarget = true;
            dl::SceneObject::destroy(&object(), kLingerSeconds);
        }
    } else if (moveToCoinTarget) {
        const GameControllerQLMTONE* controller = runlinks::find<GameControllerQLMTONE>();
        if (controller && controller->mainCameraTrans)
            newCoinPostionTarget = controller->mainCameraTrans->position() + kHudTargetOffset;
        thisTrans->setPosition(dl::moveTowards(thisTrans->position(), newCoinPostionTarget, step));
        if (punchCoinUIImage) {
            const HudLink* hud = runlinks::find<HudLink>();
            if (hud && hud->InGameAnimator) hud->InGameAnimator->setTrigger("coinPunch");
            punchCoinUIImage = false;
        }
    }
}

void coinControl::onBecameVisible() {
    wake();
    cancelInvoke("ForgetUnseen");
}

void coinControl::onBecameInvisible() {
    invoke("ForgetUnseen", kLingerSeconds);
}

void coinControl::ForgetUnseen() {
    dl::SceneObject::destroy(&object());
}
