#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace dl {

// When a frame is drawn. By default every frame is. With onlyWhenChanged, a frame whose
// picture would come out the same as the last one drawn is not drawn: the last picture stays
// on screen. A light change is drawn at most every lightPeriod seconds, and shown by the
// first frame after that: one in which only the overlay changed, the world staying as it was
// (a menu's animation, a spinner), and any change while game time stands still (a dialog or
// pause over the run, where the world only drifts by per-frame steps).
struct RedrawRule {
    bool onlyWhenChanged = false;
    double lightPeriod = 1.0 / 30.0;
};

// What a host (a browser page, a bench) and the tests steer and read of the window's GL
// renderer: how much of the screen the world is drawn at, when frames are drawn, the picture
// drawn, and the GL context's loss.
class WindowRenderer : public RenderDevice {
  public:
    // The world is drawn at this fraction of the screen's pixels in each direction (0.25 to 1)
    // and stretched over it; the overlay is always drawn at full resolution.
    virtual void setRenderScale(float scale) = 0;
    virtual float renderScale() const = 0;

    virtual void setRedrawRule(const RedrawRule& rule) = 0;
    virtual const RedrawRule& redrawRule() const = 0;
    // False when the last drawFrame kept the picture before it (nothing to swap).
    virtual bool drewLastFrame() const = 0;

    // The picture just drawn (the whole window, bars included), RGBA8, row 0 at the top.
    virtual std::vector<std::uint8_t> readPixels(int& width, int& height) const = 0;
    // The GL context is gone: what the GPU held is made again on first use.
    virtual void contextLost() = 0;
    // Its shaders are built (false before the first frame and after a lost context).
    virtual bool ready() const = 0;
};

}  // namespace dl
