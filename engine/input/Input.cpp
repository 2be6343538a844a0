/*
 * Answers static input queries from the current InputSubsystem through one of two views. Keys,
 * pointer and touches use state(), which reads as empty while the game is covered; acceleration
 * and screen size use devices(), which ignores covering. Without a subsystem both fall back to one
 * default state, so callers need no check.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSubsystem.h"

namespace dl {
namespace {

const InputState kNothing;

// The devices as they are (screen, accelerometer).
const InputState& devices() {
    InputSubsystem* input = InputSubsystem::current();
    return input ? input->state() : kNothing;
}

// What the player presses, as far as the game can see it.
const InputState& state() {
    InputSubsystem* input = InputSubsystem::current();
    return input && !input->gameCovered() ? input->state() : kNothing;
}

}  // namespace

bool Input::keyDown(Key k) {
    return state().keyDown(k);
}
bool Input::keyUp(Key k) {
    return state().keyUp(k);
}
bool Input::key(Key k) {
    return state().key(k);
}
bool Input::pointerDown() {
    return state().pointerDown();
}
bool Input::pointerUp() {
    return state().pointerUp();
}
bool Input::pointerHeld() {
    return state().pointerHeld();
}
Vec2 Input::pointerPosition() {
    return state().pointerPosition();
}
int Input::touchCount() {
    return static_cast<int>(state().touches().size());
}

Touch Input::touch(int index) {
    const auto& touches = state().touches();
    // An index past the end gives a default Touch, as does index 0 when nothing touches the
    // screen.
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    return touches[static_cast<std::size_t>(index)];
}

Vec3 Input::acceleration() {
    return devices().acceleration();
}
int Input::screenWidth() {
    return devices().screenWidth();
}
int Input::screenHeight() {
    return devices().screenHeight();
}

ScreenOrientation Input::screenOrientation() {
    // Judged by size alone: 1080x1920 and a square are Portrait, 1920x1080 is LandscapeLeft, and
    // no other value is returned.
    return screenHeight() >= screenWidth() ? ScreenOrientation::Portrait
                                           : ScreenOrientation::LandscapeLeft;
}

}  // namespace dl
