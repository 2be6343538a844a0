/*
 * Fits the game's picture into the window, whole where its shape allows, otherwise cut on one axis
 * and centred.
 */
#include "platform/sdl/GameFrame.h"

#include <algorithm>
#include <cmath>

namespace dl {

GameFrame GameFrame::inside(int windowWidth, int windowHeight) {
    GameFrame f{0, 0, std::max(windowWidth, 0), std::max(windowHeight, 0)};
    if (f.width == 0 || f.height == 0) return f;
    const float aspect = float(f.width) / float(f.height);
    // 1920 by 1080 is 1.78: width 607.5 rounds to 608, x is 656.
    if (aspect > kWidestAspect) {
        f.width = std::max(1, int(std::lround(float(f.height) * kWidestAspect)));
        f.x = (windowWidth - f.width) / 2;
    } else if (aspect < kNarrowestAspect) {
        f.height = std::max(1, int(std::lround(float(f.width) / kNarrowestAspect)));
        f.y = (windowHeight - f.height) / 2;
    }
    return f;
}

}  // namespace dl
