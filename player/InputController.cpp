#include "player/InputController.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "links/RunLinks.h"
#include "persistence/PrefsKeys.h"
#include "player/MissionCounter.h"
#include "player/PlayerController_QLMTone.h"
#include "track/GameControllerQLMTONE.h"

namespace {
constexpr int kIdle = 0;
constexpr int kTracking = 1;
constexpr int kSwipeTaken = -1;
}  // namespace

void InputController::onCreate() {
    Static = this;
    InputLink::Static = this;
}

void InputController::onStart() {
    if (dl::SceneObject* runner = dl::SceneObject::findWithTag("Player"))
        playerScript = runner->getComponent<PlayerController_QLMTone>();
    present_Input_X = present_Input_Y = 0.f;
    swipe_Initial_X = swipe_Initial_Y = swipe_Final_X = swipe_Final_Y = 0.f;
}

// While time stands still (the start dialog, the pause menu) no key or swipe moves the runner
// or counts for the missions: a lane change would show as a jump sideways on resume. A gesture
// is still followed, and is read once time runs: a swipe across the start dialog starts the run
// as its release taps the dialog, and then makes its move.
void InputController::onFrame() {
    const bool timeRuns = timeRunning();
    if (timeRuns && dl::Input::keyDown(dl::Key::Down)) RollPlayer();
    SpaceBar_Pressed();
    if (timeRuns && playerScript && dl::Input::keyDown(dl::Key::Right))
        playerScript->RightSideMoving();
    if (timeRuns && playerScript && dl::Input::keyDown(dl::Key::Left))
        playerScript->LeftSideMoving();
    trackPointer();
    if (timeRuns) swipeDirection();
    if (dl::Input::pointerUp()) toucheCount = kIdle;
}

bool InputController::timeRunning() {
    return dl::Time::timeScale() > 0.f;
}

void InputController::trackPointer() {
    dl::Vec2 at = dl::Input::pointerPosition();
    // A press only starts tracking from idle: after a missed release it waits for one.
    if (dl::Input::pointerDown() && toucheCount == kIdle) {
        swipe_Initial_X = at.x;
        swipe_Initial_Y = at.y;
        toucheCount = kTracking;
    }
    if (toucheCount == kTracking) {
        swipe_Final_X = at.x;
        swipe_Final_Y = at.y;
    }
}

void InputController::SpaceBar_Pressed() {
    if (dl::Input::keyDown(dl::Key::Space) && timeRunning()) isJump = true;
    // Releasing before the runner lands cancels the request.
    if (dl::Input::keyUp(dl::Key::Space)) isJump = false;
}

// Acts while the finger still moves, as soon as the gesture crosses the threshold, and only
// once per press. A vertical swipe needs |dy| > |dx|; an exact diagonal spoils the press.
void InputController::swipeDirection() {
    if (toucheCount != kTracking) return;
    float dx = swipe_Final_X - swipe_Initial_X;
    float dy = swipe_Final_Y - swipe_Initial_Y;
    present_Input_X = dx;
    present_Input_Y = dy;
    angle = dy / dx;  // infinite for a purely vertical swipe
    swipe_Distance = std::sqrt(dx * dx + dy * dy);
    if (!(swipe_Distance > static_cast<float>(dl::Input::screenWidth()) / tSensitivity)) return;

    bool steep = angle > 1.f || angle < -1.f;
    bool flat = angle > -1.f && angle < 1.f;
    if (dy > 0.f && steep) {
        swipeUp = true;
        if (Static) Static->isJump = true;
    } else if (dx > 0.f && flat) {
        swipeRight = true;
        if (playerScript) playerScript->RightSideMoving();
    } else if (dx < 0.f && flat) {
        swipeLeft = true;
        if (playerScript) playerScript->LeftSideMoving();
    } else if (dy < 0.f && steep) {
        swipeDown = true;
        if (Static) Static->RollPlayer();
    } else {
        toucheCount = kIdle;
        return;
    }
    toucheCount = kSwipeTaken;
}

bool InputController::runnerCanAct() const {
    if (!playerScript) return false;
    PlayerStates state = playerScript->CurrentState;
    return state == PlayerStates::PlayerAlive || state == PlayerStates::powerJump;
}

void InputController::RollPlayer() {
    if (!runnerCanAct()) return;
    lowerMissionCounter(PrefsKeys::kMissionRollSlideCount);
    playerScript->Slide_Roll();
}

void InputController::Down_Button_Action_Perfrom(std::string ButtonName) {
    // "Left", "Right" and "Down" are bound too but change nothing in the run.
    if (ButtonName == "Jump" && timeRunning()) isJump = true;
}

void InputController::UP_Button_Action_Perfrom(std::string ButtonName) {
    if (ButtonName == "Jump") isJump = false;
}

void InputController::ThrowShuriken() {
    if (!runnerCanAct()) return;
    runlinks::playSound("Shuriken");
    if (GameControllerQLMTONE* run = runlinks::find<GameControllerQLMTONE>()) run->GenerateWeapon();
}
