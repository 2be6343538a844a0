#pragma once

#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace dl {

// The engine's orientation values (0 until a screen has been seen).
enum class ScreenOrientation { Unknown = 0, Portrait = 1, LandscapeLeft = 3 };

// What the game reads about the player's devices during a frame. Reads the current input
// subsystem; without one, nothing is pressed and the screen has the default portrait size.
// Positions are pixels with the origin at the bottom left of the screen, y up.
// While something covers the whole game (see InputSubsystem::setGameCovered) keys, pointers and
// touches read as untouched; the screen and the accelerometer still read as they are.
class Input {
  public:
    static bool keyDown(Key k);  // went down this frame
    static bool keyUp(Key k);    // went up this frame
    static bool key(Key k);      // held

    // The primary pointer: the mouse's primary button or the first finger.
    static bool pointerDown();
    static bool pointerUp();
    static bool pointerHeld();
    static Vec2 pointerPosition();

    static int touchCount();
    static Touch touch(int index);  // a default touch when out of range

    static Vec3 acceleration();  // in g; zero on devices without an accelerometer
    static int screenWidth();
    static int screenHeight();
    // Portrait when the screen is at least as tall as it is wide.
    static ScreenOrientation screenOrientation();
};

}  // namespace dl
