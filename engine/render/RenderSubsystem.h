#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/VisibilityTracker.h"

namespace dl {

// The rendering service of the loop: steps particle effects in the frame step, sends the
// visibility notices after the behaviours' after-frame step (headless too), and asks the
// device to draw in the end-of-frame step. Without a device it draws into the null device.
class RenderSubsystem final : public Subsystem {
  public:
    static constexpr int kDefaultWidth = 540;  // portrait phone screen
    static constexpr int kDefaultHeight = 960;

    RenderSubsystem();
    explicit RenderSubsystem(RenderDevice& device);
    ~RenderSubsystem() override;
    RenderSubsystem(const RenderSubsystem&) = delete;
    RenderSubsystem& operator=(const RenderSubsystem&) = delete;

    // The most recently made render subsystem that still exists; null when none.
    static RenderSubsystem* current();

    void setDevice(RenderDevice& device) { device_ = &device; }
    void clearDevice() { device_ = &null_; }
    RenderDevice& device() { return *device_; }

    // The drawable size in pixels (the window's, or the headless default); cameras take
    // their aspect from it.
    void setScreenSize(int width, int height);
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    float screenAspect() const;

    // Saves the picture of this frame, once it is drawn at the frame's end, as PNG. The
    // null device logs that it has no picture and saves nothing.
    void requestScreenshot(std::string path);
    bool screenshotPending() const { return !screenshots_.empty(); }
    // Whether the last screenshot taken reached its file (a file of that name from earlier
    // proves nothing).
    bool lastScreenshotSaved() const { return lastScreenshotSaved_; }

    // Everything the device draws this frame.
    RenderScene collectScene() const;
    // The frame's visibility pass (after the behaviours' after-frame step).
    const VisibilityPass& lastPass() const { return visibility_.lastPass(); }

    void frameStep(float dt, float unscaledDt) override;
    void afterFrame() override;
    void endFrame() override;

  private:
    NullRenderDevice null_;
    RenderDevice* device_ = &null_;
    VisibilityTracker visibility_;
    std::vector<std::string> screenshots_;
    bool lastScreenshotSaved_ = false;
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
};

}  // namespace dl
