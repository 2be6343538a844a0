#pragma once

#include "engine/render/RenderDevice.h"

namespace dl {

// Draws nothing and keeps no pictures: the headless build.
class NullRenderDevice final : public RenderDevice {
  public:
    void drawFrame(const RenderScene& scene) override { ++frames_; }
    bool drawsScenes() const override { return false; }
    bool saveScreenshot(const std::string& path) override;
    long long framesDrawn() const { return frames_; }

  private:
    long long frames_ = 0;
};

}  // namespace dl
