#pragma once

#include "engine/core/Math.h"

namespace dl {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during this frame. A finger that lifts is reported once more
// with phase Ended (or Canceled) and is gone the frame after.
struct Touch {
    int id = 0;                    // stable while the finger stays down
    Vec2 position{0.f, 0.f};       // pixels, origin bottom left, y up
    Vec2 deltaPosition{0.f, 0.f};  // movement since the previous frame, pixels
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace dl
