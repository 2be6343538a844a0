/*
 * Derives the canvas scale and size from the current screen at each call, so nothing needs
 * refreshing after a resize. While enabled, the canvas is listed in `UiRegistry`.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/internal/UiRegistry.h"

namespace dl {

Vec2 Canvas::screenSize() const {
    return Vec2{static_cast<float>(Input::screenWidth()),
                static_cast<float>(Input::screenHeight())};
}

float Canvas::scaleFactor() const {
    Vec2 screen = screenSize();
    if (reference_.x <= 0.f || reference_.y <= 0.f || screen.x <= 0.f || screen.y <= 0.f)
        return 1.f;
    // Blending the ratios in log space keeps a 2× wider and 2× taller screen symmetrical.
    float byWidth = std::log2(screen.x / reference_.x);
    float byHeight = std::log2(screen.y / reference_.y);
    // A 1440×1280 screen on a 720×1280 reference has logs 1 and 0; match 0.5 gives 2^0.5, about
    // 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match_);
}

Vec2 Canvas::size() const {
    return screenSize() / scaleFactor();
}

void Canvas::onEnable() {
    UiRegistry::add(UiRegistry::canvases(), this);
}

void Canvas::onDisable() {
    UiRegistry::remove(UiRegistry::canvases(), this);
}

}  // namespace dl
