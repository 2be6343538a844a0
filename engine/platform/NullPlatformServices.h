#pragma once

#include <string>
#include <vector>

#include "engine/platform/PlatformServices.h"

namespace dl {

// No platform, as in a headless run: nothing is shown or opened; each request is kept so
// tests can read it.
class NullPlatformServices : public PlatformServices {
  public:
    PlatformKind nativeKind() const override { return PlatformKind::Desktop; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void quit() override;
    void setResolution(int width, int height) override;
    void setSleepTimeout(int seconds) override {}
    bool captureScreenshot(const std::string& path) override;
    void vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    // Acts as a desktop: the text goes to the (recorded) clipboard.
    ShareOutcome share(const std::string& text) override;

    std::vector<std::string> openedUrls;
    std::vector<std::string> screenshots;
    std::vector<int> vibrations;
    std::vector<std::string> sharedTexts;
    int width = 0, height = 0;
};

}  // namespace dl
