#pragma once

#include <string>

#include "engine/render/RenderScene.h"

namespace dl {

struct RenderStats {
    int drawCalls = 0;
    int renderersDrawn = 0;  // after culling
    int renderersCulled = 0;
    int particles = 0;
    int triangles = 0;
};

// Where frames go: a GPU back end, or nothing (headless). The render subsystem calls
// drawFrame at the end of every frame, after destruction and scene loads.
class RenderDevice {
  public:
    virtual ~RenderDevice() = default;

    virtual void drawFrame(const RenderScene& scene) = 0;
    // A device that draws nothing is handed an empty scene: gathering one costs a look at
    // every renderer.
    virtual bool drawsScenes() const { return true; }
    // Saves the picture of the last drawn frame as PNG; false (and a log line) on failure.
    virtual bool saveScreenshot(const std::string& path) = 0;
    virtual RenderStats lastFrameStats() const { return {}; }
    // A device that keeps an unchanged picture instead of drawing it again draws the next
    // frame in full all the same (a screenshot needs it drawn).
    virtual void requestRedraw() {}
};

}  // namespace dl
