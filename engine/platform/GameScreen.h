#pragma once

#include <algorithm>
#include <cmath>

namespace dl {

// The shape of the game's screen. The game is laid out for a portrait phone, so whatever size
// it is given (a window, a phone, --size in a headless run) it plays on the largest screen
// inside it between 9:21 and 9:16 (width over height): a wider size loses width, a taller one
// height. What the camera sees, and so what play does, depends on this shape, so a window and
// a headless run of the same size play alike; a window shows the rest as bars.
struct GameScreen {
    static constexpr float kWidestAspect = 9.f / 16.f;
    static constexpr float kNarrowestAspect = 9.f / 21.f;

    int width = 0, height = 0;  // pixels

    static GameScreen inside(int width, int height) {
        GameScreen s{std::max(width, 0), std::max(height, 0)};
        if (s.width == 0 || s.height == 0) return s;
        const float aspect = float(s.width) / float(s.height);
        if (aspect > kWidestAspect)
            s.width = std::max(1, int(std::lround(float(s.height) * kWidestAspect)));
        else if (aspect < kNarrowestAspect)
            s.height = std::max(1, int(std::lround(float(s.width) / kNarrowestAspect)));
        return s;
    }
};

}  // namespace dl
