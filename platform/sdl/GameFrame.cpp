/*
 * Centres the game's screen in the window; an odd pixel left over goes to the right or top bar.
 */
#include "platform/sdl/GameFrame.h"

#include <algorithm>

namespace dl {

GameFrame GameFrame::inside(int windowWidth, int windowHeight) {
    const GameScreen screen = GameScreen::inside(windowWidth, windowHeight);
    return {(std::max(windowWidth, 0) - screen.width) / 2,
            (std::max(windowHeight, 0) - screen.height) / 2, screen.width, screen.height};
}

}  // namespace dl
