#pragma once

#include "engine/platform/PlatformServices.h"

namespace dl {

class RenderSubsystem;
class SdlWindow;

// The platform services of the desktop window: links open in the system's browser or
// store handler, the resolution is the window's size, the screen saver stays off while the
// game asks the screen never to sleep, and a screenshot is the picture of the current
// frame, saved once it has been drawn at the frame's end.
class SdlPlatform final : public PlatformServices {
  public:
    SdlPlatform(SdlWindow& window, RenderSubsystem& render);

    PlatformKind nativeKind() const override;
    void openUrl(const std::string& url) override;
    void quit() override;
    void setResolution(int width, int height) override;
    void setSleepTimeout(int seconds) override;
    bool captureScreenshot(const std::string& path) override;

  private:
    SdlWindow& window_;
    RenderSubsystem& render_;
};

}  // namespace dl
