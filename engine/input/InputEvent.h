#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace dl {

enum class InputEventType {
    KeyDown,
    KeyUp,
    PointerDown,  // the mouse's primary button (or a scripted pointer)
    PointerMove,
    PointerUp,
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    Acceleration,
    ScreenSize,
    Click,  // press and release the active UI button whose object has this name
};

// One raw event from a back end, a script or a journal. Positions are pixels with the
// origin at the bottom left and y up, whatever the back end's own convention.
struct InputEvent {
    InputEventType type = InputEventType::KeyDown;
    double time = 0.0;  // unscaled seconds since the engine started
    Key key = Key::Unknown;
    int touchId = 0;
    Vec2 position{0.f, 0.f};
    Vec3 acceleration{0.f, 0.f, 0.f};  // in g (1 g = 9.80665 m/s²)
    int width = 0;                     // ScreenSize, pixels
    int height = 0;
    std::string name;    // Click: the button object's name
    int sourceLine = 0;  // the script line it came from, for messages; 0 otherwise

    static InputEvent keyDown(Key k, double time = 0.0);
    static InputEvent keyUp(Key k, double time = 0.0);
    static InputEvent pointer(InputEventType type, Vec2 position, double time = 0.0);
    static InputEvent touch(InputEventType type, int id, Vec2 position, double time = 0.0);
    static InputEvent accelerationOf(Vec3 g, double time = 0.0);
    static InputEvent screenSize(int width, int height, double time = 0.0);
    static InputEvent click(std::string objectName, double time = 0.0);
};

}  // namespace dl
