// The runner's creation, movement, lane changes and the side-hit rule. Contacts, power-ups,
// death and respawn are in PlayerController_QLMTone_Contacts.cpp.
#include "player/PlayerController_QLMTone.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/animation/StateNameHash.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "links/RunLinks.h"
#include "menus/Playerselection_QLmtone.h"
#include "persistence/PrefsKeys.h"
#include "player/InputController.h"
#include "player/MissionCounter.h"
#include "player/PlayerCamera.h"
#include "player/PlayerObstacleCheck_QLMTone.h"
#include "track/GameControllerQLMTONE.h"

namespace {
// How many barrel and pot touches each character withstands; characters 4 and 5 continue
// the pattern of the first four.
constexpr int kHitAllowance[] = {2, 4, 6, 8, 10, 12};
constexpr int kCharacterCount = static_cast<int>(std::size(kHitAllowance));

constexpr float kGroundProbeLength = 5.f;
constexpr float kFallingHeight = 2.8f;  // ground further below than this plays "Down"
constexpr float kLandedHeight = 1.f;    // ground closer than this ends "Down"
constexpr float kDownReplaySeconds = 1.f;
constexpr float kUprightReapplySeconds = 0.2f;
constexpr float kFlightSpeed = 18.f;
constexpr float kFlightHeight = 19.f;
constexpr float kJetPackFlyHeight = 10.f;
constexpr float kHurtResetSeconds = 5.f;
constexpr float kFallenOutDepth = 10.f;  // below the road (its top is at y = 0)
constexpr int kFatalSideHits = 2;

float levelTime() {
    return dl::Time::timeSinceLevelLoad();
}

bool inputJump() {
    InputController* input = runlinks::find<InputController>();
    return input && input->isJump;
}

void setInputJump(bool on) {
    if (InputController* input = runlinks::find<InputController>()) input->isJump = on;
}

// Power jumps and trampoline launches: 1.6 x the running speed, kept within [15, 18].
float launchSpeed(float speed) {
    return std::clamp(speed * 1.6f, 15.f, 18.f);
}
}  // namespace

PlayerController_QLMTone::PlayerController_QLMTone()
    : runState(dl::stateNameHash("Base Layer.Run")),
      downStateValue2(dl::stateNameHash("Base Layer.Roll")),
      downStateValue1(dl::stateNameHash("Base Layer.Slide")),
      downStateValue3(dl::stateNameHash("Base Layer.Down")),
      Double_Jump(dl::stateNameHash("Base Layer.Double_Jump")) {
    registerMethod("ResetPlayerHurtCount", &PlayerController_QLMTone::ResetPlayerHurtCount);
    registerMethod("ResetBarrelPotCount", &PlayerController_QLMTone::ResetBarrelPotCount);
    registerMethod("latePlayerAliveOnRespwan", &PlayerController_QLMTone::latePlayerAliveOnRespwan);
}

void PlayerController_QLMTone::onStart() {
    for (dl::ObjectRef* visual : {&powerObj_JetPack, &powerObj_Magnet, &shoe1, &shoe2})
        if (*visual) (*visual)->setActive(false);
    controller = getComponent<dl::CharacterController>();
    thisTranfrom = &transform();
    chooseCharacter(Playerselection_QLmtone::PlayerIndex);
    CurrentState = PlayerStates::PlayerAlive;
    // The flags are statics and outlive the run that set them: jump shoes running when a run
    // was left would make every jump of the next run a power jump with no shoes to end it.
    doubleJump = powerJump = isBarrelBroken = isPotBroken = false;
}

void PlayerController_QLMTone::chooseCharacter(int index) {
    if (index < 0 || index >= kCharacterCount) return;
    auto entry = static_cast<std::size_t>(index);
    if (playerMaterial && entry < playerTextures.size())
        playerMaterial->setMainTexture(playerTextures[entry]);
    dl::Log::line("Select Player 1");
    if (entry < playerMesh.size() && playerMesh[entry]) {
        playerMesh[entry]->setActive(true);
        playerAnimator = playerMesh[entry]->getComponentInChildren<dl::Animator>();
    }
    hitCount = kHitAllowance[index];
}

void PlayerController_QLMTone::onPhysicsStep() {
    thisPosition = transform().position();
    GameControllerQLMTONE* run = runlinks::find<GameControllerQLMTONE>();
    if (run && run->isGamePaused) return;
    switch (CurrentState) {
        case PlayerStates::fly:
            flightStep();
            break;
        case PlayerStates::PlayerDead:
            CurrentState = PlayerStates::empty;
            break;
        case PlayerStates::PlayerAlive:
            runningStep();
            break;
        default:
            break;  // the character stays where it is, without gravity
    }
}

void PlayerController_QLMTone::runningStep() {
    speed = dl::lerp(speed, TopSpeed, increaseSpeedTime);
    presentSpeed = speed;
    isPlayerOnGround();
    PlayerLaneChanging();
    // The grounded flag is the one left by the previous step's move.
    if (controller && controller->isGrounded()) groundedStep();
    float dt = dl::Time::deltaTime();
    moveDirection.y -= gravity * dt;
    if (controller) controller->move(moveDirection * dt);
    // Across the lanes only the interpolated lane x counts; the move's own x is dropped.
    dl::Vec3 at = transform().position();
    transform().setPosition({lanePosition, at.y, at.z});
    applyCapsuleShape();
    // Far below the road the runner has fallen through a gap in the track: the run ends there,
    // as on a crash, instead of running on in the void.
    if (at.y < -kFallenOutDepth) die();
}

void PlayerController_QLMTone::moveForward() {
    // The forward speed grows with the square of speed: 10 x step x speed, times speed.
    float dt = dl::Time::deltaTime();
    moveDirection = transform().transformDirection({0.f, 0.f, 10.f * dt * speed}) * speed;
}

void PlayerController_QLMTone::groundedStep() {
    if (GameControllerQLMTONE* run = runlinks::find<GameControllerQLMTONE>())
        run->stopObsticalIns = false;
    moveForward();  // also resets the vertical speed on every grounded step
    // A request that cannot be met yet (not in Run) stays pending in the flags.
    bool requested = doubleJump || (animatorStateIs(runState) && inputJump());
    if (requested) launchJump();
}

void PlayerController_QLMTone::launchJump() {
    if (powerJump) {
        trigger("JumpPower");
        jumpSpeed = launchSpeed(speed);
        setInputJump(false);
        doubleJump = false;
    } else if (doubleJump) {
        doubleJump = false;
        jumpSpeed = launchSpeed(speed);
        setInputJump(false);
        if (!animatorStateIs(Double_Jump)) trigger("JumpPower");
    } else {
        trigger("Jump");
        PlayJumpSound();
        lowerMissionCounter(PrefsKeys::kMissionJumpCount);
        jumpSpeed = speed;
        setInputJump(false);
    }
    moveDirection.y = jumpSpeed;
}

void PlayerController_QLMTone::applyCapsuleShape() {
    if (!controller) return;
    if (animatorStateIs(downStateValue1) || animatorStateIs(downStateValue2)) {
        controller->setCentre(DownPosistion);
        controller->setHeight(DownHeight);
    } else if (levelTime() - lastTimeColliderChange > kUprightReapplySeconds) {
        // Re-applied at most every 0.2 s, so the upright shape returns within that time.
        controller->setCentre(StandingPosition);
        controller->setHeight(StandingHeight);
        lastTimeColliderChange = levelTime();
    }
}

void PlayerController_QLMTone::flightStep() {
    if (PlayerCamera* camera = runlinks::find<PlayerCamera>())
        camera->currentCam = PlayerCamera::Cam::flyModeCam;
    PlayerLaneChanging();
    speed = kFlightSpeed;  // presentSpeed keeps the ramp value for the landing
    flyHeight = dl::lerp(flyHeight, kFlightHeight, flySpeed);
    moveForward();
    if (controller) controller->move(moveDirection * dl::Time::deltaTime());
    // Turned by the lane: about 10 degrees in the outer lanes, until the flight ends.
    transform().setEulerAngles({0.f, lanePosition * tilt, 0.f});
    dl::Vec3 at = transform().position();
    transform().setPosition({lanePosition, flyHeight, at.z});
    if (flyHeight > kJetPackFlyHeight) trigger("JetPackFly");
}

void PlayerController_QLMTone::PlayerLaneChanging() {
    auto lane = static_cast<std::size_t>(currentLane);
    if (lane < 3 && lane < LanesPositions.size()) targetLanePosition = LanesPositions[lane];
    lastLane = currentLane;
    // A fixed fraction of the remaining distance per step: the x never overshoots.
    lanePosition = dl::lerp(lanePosition, targetLanePosition, laneShiftSpeed);
}

void PlayerController_QLMTone::isPlayerOnGround() {
    dl::Vec3 down = -transform().up();
    if (!dl::Physics::raycast(transform().position(), down, hit, kGroundProbeLength)) return;
    bool running = animatorStateIs(runState);
    if (hit.distance > kFallingHeight && running &&
        levelTime() - lastDownAnimPlayTime > kDownReplaySeconds && !animatorStateIs(Double_Jump)) {
        trigger("Down");
        lastDownAnimPlayTime = levelTime();
    } else if (hit.distance < kLandedHeight && animatorStateIs(downStateValue3)) {
        trigger("Run");
    }
    if (hit.collider && hit.object().tagContains("DoubleJump")) launchFromTrampoline(*hit.collider);
}

// The launch itself waits for the next grounded running step.
void PlayerController_QLMTone::launchFromTrampoline(dl::Collider& pad) {
    pad.setEnabled(false);
    lastTriggerJumpTime = levelTime();
    doubleJump = true;
    setInputJump(true);
    runlinks::playSound("jumpTrigger");
}

bool PlayerController_QLMTone::animatorStateIs(std::int32_t hash) const {
    return playerAnimator && playerAnimator->currentStateHash(0) == hash;
}

void PlayerController_QLMTone::trigger(std::string_view name) {
    if (playerAnimator) playerAnimator->setTrigger(name);
}

void PlayerController_QLMTone::LeftSideMoving() {
    sideMoving(true);
}

void PlayerController_QLMTone::RightSideMoving() {
    sideMoving(false);
}

void PlayerController_QLMTone::sideMoving(bool left) {
    // Every request, blocked or not, schedules its own reset of the side-hit count.
    invoke("ResetPlayerHurtCount", kHurtResetSeconds);
    if (sideBlocked(left)) {
        sideHit(left ? "LeftSideHit" : "RightSideHit");
        return;
    }
    if (CurrentState == PlayerStates::PlayerDead) return;
    changeLane(left);
}

bool PlayerController_QLMTone::sideBlocked(bool left) const {
    if (!ObstacleCheck) return false;
    return left ? ObstacleCheck->CheckLeftSide() : ObstacleCheck->CheckRightSide();
}

void PlayerController_QLMTone::changeLane(bool left) {
    PlayerLane before = currentLane;
    if (left && currentLane == PlayerLane::two) currentLane = PlayerLane::one;
    if (left && currentLane == PlayerLane::three) currentLane = PlayerLane::two;
    if (!left && currentLane == PlayerLane::two) currentLane = PlayerLane::three;
    if (!left && currentLane == PlayerLane::one) currentLane = PlayerLane::two;
    if (currentLane == before) return;  // already in the outer lane
    lowerMissionCounter(left ? PrefsKeys::kMissionswipeLeftCount
                             : PrefsKeys::kMissionswipeRightCount);
    if (animatorStateIs(runState)) trigger(left ? "LeftTurn" : "RightTurn");
    runlinks::playSound("swipe");
}

// A lane change into a blocked side: the lane stays, and a second hit before any pending
// reset has fired ends the run.
void PlayerController_QLMTone::sideHit(std::string_view triggerName) {
    if (animatorStateIs(runState)) trigger(triggerName);
    dl::Log::line("Debug PlayerHurtCount : " + std::to_string(playeHurtCount));
    playeHurtCount += 1;
    if (playeHurtCount < kFatalSideHits) return;
    bool wasAlive = CurrentState != PlayerStates::PlayerDead && CurrentState != PlayerStates::empty;
    if (GameControllerQLMTONE* run = runlinks::find<GameControllerQLMTONE>()) run->ONGameEnd();
    CurrentState = PlayerStates::PlayerDead;
    trigger("CrashBack");
    // Like the other fatal cases it offers the continue; a runner already lying dead does not
    // get a second offer (that would raise the price of the one still open).
    if (wasAlive) endRun();
}

void PlayerController_QLMTone::Slide_Roll() {
    // The low capsule follows once the animator is in Roll or Slide, at the next running step.
    trigger("Roll");
    runlinks::playSound("roll");
}

void PlayerController_QLMTone::PlayJumpSound() {
    runlinks::playSound("Jump");
}

void PlayerController_QLMTone::ResetPlayerHurtCount() {
    playeHurtCount = 0;
}
