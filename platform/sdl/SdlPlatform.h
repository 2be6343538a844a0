#pragma once

#include "engine/platform/PlatformServices.h"

struct _SDL_Haptic;

namespace dl {

class RenderSubsystem;
class SdlWindow;

// The platform services of the desktop window: links open in the system's browser or
// store handler, the resolution is the window's size, the screen saver stays off while the
// game asks the screen never to sleep, and a screenshot is the picture of the current
// frame, saved once it has been drawn at the frame's end. On a phone a vibration buzzes the
// device's motor and a share opens the share sheet; a desktop has no motor, and copies a
// shared text to the clipboard.
class SdlPlatform final : public PlatformServices {
  public:
    SdlPlatform(SdlWindow& window, RenderSubsystem& render);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    PlatformKind nativeKind() const override;
    void openUrl(const std::string& url) override;
    void quit() override;
    void setResolution(int width, int height) override;
    void setSleepTimeout(int seconds) override;
    bool captureScreenshot(const std::string& path) override;
    void vibrate(int milliseconds) override;
    ShareOutcome share(const std::string& text) override;

  private:
    SdlWindow& window_;
    RenderSubsystem& render_;
    _SDL_Haptic* motor_ = nullptr;  // opened on the first vibration
    bool motorMissing_ = false;
};

}  // namespace dl
