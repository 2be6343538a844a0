#pragma once

#include <string>
#include <vector>

#include "engine/platform/PlatformServices.h"

namespace dl {

// The game's door to the platform. Works without a back end (NullPlatformServices is the
// default), so behaviours can be tested on their own.
class Platform {
  public:
    static void setServices(PlatformServices* services);  // null restores the null one

    static PlatformKind kind();
    static bool isAndroid() { return kind() == PlatformKind::Android; }
    // A setting that makes the desktop build act as Android, to exercise the ad flows.
    static void setActsAsAndroid(bool on);

    // Only store ("market://") and web ("https://") addresses are opened; anything else is
    // logged and refused, so a scene value can never launch an arbitrary handler.
    static bool openUrl(const std::string& url);
    static void quit();
    static void setResolution(int width, int height);
    static void setSleepTimeout(int seconds);
    static int sleepTimeout();
    // Writes the picture into the user's data folder under the given file name (no folders).
    static bool captureScreenshot(const std::string& fileName);
    static std::string dataFolder();
    // Milliseconds are bounded to a short buzz (1 to 400).
    static void vibrate(int milliseconds);
    static ShareOutcome share(const std::string& text);

    // Settings of the build: the app's identifier in the store, the publisher's name there,
    // and links the game opens.
    static std::string storeIdentifier;
    static std::string publisherName;
    static std::string privacyPolicyUrl;
    static std::string socialPageUrl;
    // The store page of this game (to rate it) and of the publisher's games.
    static std::string rateUrl();
    static std::string moreGamesUrl();
};

}  // namespace dl
