#pragma once

#include <string>

namespace dl {

enum class PlatformKind { Desktop, Android };

// Where a shared text went: the device's share sheet, or (with none) the clipboard.
enum class ShareOutcome { Shared, Copied, Failed };

// What a back end provides beyond the engine loop: the device's store and browser, the
// screen, the vibration motor, sharing, and quitting. The headless back end records instead
// of acting.
class PlatformServices {
  public:
    virtual ~PlatformServices() = default;
    virtual PlatformKind nativeKind() const = 0;
    virtual void openUrl(const std::string& url) = 0;  // already checked by Platform
    virtual void quit() = 0;
    virtual void setResolution(int width, int height) = 0;
    virtual void setSleepTimeout(int seconds) = 0;  // -1: the screen never sleeps
    // Captures the frame being shown to a PNG file; false when there is nothing to capture.
    virtual bool captureScreenshot(const std::string& path) = 0;
    // A short buzz of the device, where it has a motor; nothing elsewhere.
    virtual void vibrate(int milliseconds) = 0;
    // Offers the text to the device's share sheet; a desktop copies it to the clipboard.
    virtual ShareOutcome share(const std::string& text) = 0;
};

}  // namespace dl
