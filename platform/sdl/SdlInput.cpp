/*
 * Translates SDL events into engine input events, each stamped with the engine's unscaled time and
 * queued on the input subsystem. Pointer positions pass through the same steps: to drawable
 * pixels, to a bottom-left origin, then relative to the game's frame inside the window. Sizes are
 * asked for anew at each event, so a resize needs no cached scale to be refreshed. Focus and
 * background changes skip the queue and go straight to the pause handler.
 */
#include "platform/sdl/SdlInput.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSubsystem.h"
#include "platform/sdl/GameFrame.h"

namespace dl {
namespace {

// Letters and digits are mapped by offset, so Key must list A to Z and Digit0 to Digit9 in
// unbroken order: SDLK_c is SDLK_a + 2 and becomes Key::A + 2.
Key keyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    switch (code) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;  // the phone's back key
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        default:
            return Key::Unknown;
    }
}

}  // namespace

SdlInput::SdlInput(InputSubsystem& input, SDL_Window* window) : input_(input), window_(window) {
    setHints();
    // The window's size is the screen's from the first frame on: the first scene lays out
    // its overlay for it without waiting for a change.
    Size pixels = frameSize();
    if (window_ && pixels.width > 0 && pixels.height > 0)
        input_.setScreenSize(pixels.width, pixels.height);
}

// The sensor is closed before its subsystem, and the subsystem is shut down only if this object
// started it.
SdlInput::~SdlInput() {
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    if (startedSensors_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void SdlInput::setHints() {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

// Calling this again once a sensor is open does nothing. If one accelerometer fails to open, the
// loop goes on to the next.
void SdlInput::openAccelerometer() {
    if (accelerometer_) return;
    if (!SDL_WasInit(SDL_INIT_SENSOR)) {
        if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) {
            Log::line(std::string("no device sensors, tilt stays level: ") + SDL_GetError());
            return;
        }
        startedSensors_ = true;
    }
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        accelerometer_ = SDL_SensorOpen(i);
        if (accelerometer_) return;
        Log::line(std::string("could not open the accelerometer: ") + SDL_GetError());
    }
}

// A size of zero is not announced, so the game keeps its last usable one.
void SdlInput::announceScreenSize() {
    Size pixels = frameSize();
    if (pixels.width > 0 && pixels.height > 0)
        input_.push(InputEvent::screenSize(pixels.width, pixels.height, now()));
}

void SdlInput::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            keyEvent(event.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            mouseButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            mouseMotion(event.motion);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            fingerEvent(event.tfinger);
            break;
        case SDL_WINDOWEVENT:
            windowEvent(event.window);
            break;
        case SDL_SENSORUPDATE:
            sensorEvent(event.sensor);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            reportPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            reportPause(false);
            break;
        default:
            break;
    }
}

void SdlInput::keyEvent(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;  // held keys repeat; the game wants the first press only
    Key k = keyOf(key.keysym.sym);
    if (k == Key::Unknown) return;
    input_.push(key.type == SDL_KEYDOWN ? InputEvent::keyDown(k, now())
                                        : InputEvent::keyUp(k, now()));
}

void SdlInput::mouseButton(const SDL_MouseButtonEvent& button) {
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    auto type = button.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown
                                                   : InputEventType::PointerUp;
    input_.push(InputEvent::pointer(type, inFrame({pixelX(button.x), pixelY(button.y)}), now()));
}

void SdlInput::mouseMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    input_.push(InputEvent::pointer(InputEventType::PointerMove,
                                    inFrame({pixelX(motion.x), pixelY(motion.y)}), now()));
}

void SdlInput::fingerEvent(const SDL_TouchFingerEvent& finger) {
    bool down = finger.type == SDL_FINGERDOWN;
    bool up = finger.type == SDL_FINGERUP;
    // Only a touch down may create an id; a move or lift of an unknown finger gets -1 and is
    // dropped.
    int id = fingerId(finger.touchId, finger.fingerId, down);
    if (id < 0) return;  // a finger that touched before we were listening
    // Finger coordinates are fractions of the window, from the top left.
    Size pixels = pixelSize();
    // The y fraction counts from the top, so it is flipped: 0.25 in a window 960 pixels high
    // becomes 0.75 * 960 = 720 from the bottom.
    Vec2 at = inFrame({finger.x * static_cast<float>(pixels.width),
                       (1.f - finger.y) * static_cast<float>(pixels.height)});
    auto type = down ? InputEventType::TouchDown
                : up ? InputEventType::TouchUp
                     : InputEventType::TouchMove;
    input_.push(InputEvent::touch(type, id, at, now()));
    // Forgotten only after the lift was queued, which still needed the id.
    if (up) fingers_.erase({finger.touchId, finger.fingerId});
}

void SdlInput::windowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
        // The event carries window points, which can differ from pixels on dense screens. With a
        // window the drawable is therefore measured; without one the event's numbers are all there
        // is.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (window_)
                announceScreenSize();  // the drawable size, in pixels
            else
                input_.push(InputEvent::screenSize(window.data1, window.data2, now()));
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            reportPause(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            reportPause(false);
            break;
        default:
            break;
    }
}

void SdlInput::sensorEvent(const SDL_SensorEvent& sensor) {
    // Events from other sensors arrive here too and are told apart by instance id.
    if (!accelerometer_ || sensor.which != SDL_SensorGetInstanceID(accelerometer_)) return;
    // SDL reports the push that holds the device up; the game reads the pull of gravity.
    Vec3 g{-sensor.data[0], -sensor.data[1], -sensor.data[2]};
    // Dividing by standard gravity turns m/s² into g: a reading of 9.80665 on z becomes -1.
    input_.push(InputEvent::accelerationOf(g / SDL_STANDARD_GRAVITY, now()));
}

// The state starts as not paused, so a first focus gain reports nothing. It is stored before the
// handler runs and also without a handler, so one set during a pause first hears of the resume.
void SdlInput::reportPause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (onPause_) onPause_(paused);
}

SdlInput::Size SdlInput::pointSize() const {
    Size s;
    if (window_) SDL_GetWindowSize(window_, &s.width, &s.height);
    return s;
}

// Falls back from the drawable size to the window size, then to the input's current screen size,
// which is also the answer when there is no window.
SdlInput::Size SdlInput::pixelSize() const {
    Size s;
    if (window_) SDL_GL_GetDrawableSize(window_, &s.width, &s.height);
    if (s.width <= 0 || s.height <= 0) s = pointSize();
    if (s.width <= 0 || s.height <= 0)
        s = {input_.state().screenWidth(), input_.state().screenHeight()};
    return s;
}

// The game's frame in the window (all of it, unless the window's shape needs bars).
GameFrame SdlInput::frame() const {
    Size pixels = pixelSize();
    if (!window_) return {0, 0, pixels.width, pixels.height};
    return GameFrame::inside(pixels.width, pixels.height);
}

SdlInput::Size SdlInput::frameSize() const {
    const GameFrame f = frame();
    return {f.width, f.height};
}

// The result is not clamped: a pointer on a bar beside the frame gets a position outside it. With
// the frame starting at x = 100, a pointer at 40 becomes -60.
Vec2 SdlInput::inFrame(Vec2 windowPixels) const {
    const GameFrame f = frame();
    return windowPixels - Vec2(static_cast<float>(f.x), static_cast<float>(f.y));
}

// Mouse positions come in points: in a window 540 points and 1080 pixels wide the scale is 2, so x
// = 100 becomes 200.
float SdlInput::pixelX(int x) const {
    Size points = pointSize(), pixels = pixelSize();
    float scale = points.width > 0
                      ? static_cast<float>(pixels.width) / static_cast<float>(points.width)
                      : 1.f;
    return static_cast<float>(x) * scale;
}

float SdlInput::pixelY(int y) const {
    Size points = pointSize(), pixels = pixelSize();
    // Without a window, points count as pixels and only the flip remains.
    if (points.height <= 0) return static_cast<float>(pixels.height - 1 - y);
    float scale = static_cast<float>(pixels.height) / static_cast<float>(points.height);
    // The flip is done in points before scaling, so the bottom row gives 0; with 960 points at
    // scale 2, the top row gives 959 * 2 = 1918.
    return static_cast<float>(points.height - 1 - y) * scale;
}

// Keyed by device and finger together, since two touch devices could use the same finger number.
// Ids count up from 0 and are not reused after a lift, so a new touch is not mistaken for an old
// one.
int SdlInput::fingerId(SDL_TouchID touch, SDL_FingerID finger, bool create) {
    auto key = std::make_pair(touch, finger);
    if (auto it = fingers_.find(key); it != fingers_.end()) return it->second;
    if (!create) return -1;
    return fingers_[key] = nextFinger_++;
}

// Unscaled time keeps the stamps independent of the game's time scale; without an engine they are
// 0.
double SdlInput::now() const {
    return Engine::exists() ? Engine::current().clock().unscaledTime : 0.0;
}

}  // namespace dl
