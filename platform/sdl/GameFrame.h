#pragma once

#include "engine/platform/GameScreen.h"

namespace dl {

// Where the game draws inside the window: the game's screen (see GameScreen) centred in it, so
// a window wider than 9:16 (a landscape desktop window) gets bars left and right, and one much
// taller than a phone (narrower than 9:21) bars above and below; anything between is used
// whole. The renderer draws the world and the overlay inside the frame, the input reports
// the frame's size as the screen's and pointer positions relative to it.
struct GameFrame {
    static constexpr float kWidestAspect = GameScreen::kWidestAspect;  // width over height
    static constexpr float kNarrowestAspect = GameScreen::kNarrowestAspect;

    int x = 0, y = 0;  // pixels from the window's bottom left
    int width = 0, height = 0;

    // The frame inside a drawable of the given pixel size.
    static GameFrame inside(int windowWidth, int windowHeight);
    bool fillsWindow(int windowWidth, int windowHeight) const {
        return x == 0 && y == 0 && width == windowWidth && height == windowHeight;
    }
};

}  // namespace dl
