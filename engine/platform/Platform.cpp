/*
 * Passes the game's platform requests to the current back end, after checking or bounding those
 * that need it. One shared state holds the back end, the Android override and the last sleep
 * timeout. The recording back end is part of that state, so there is a target for calls even
 * before setServices.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/NullPlatformServices.h"
#include "engine/store/StoreFiles.h"

namespace dl {
namespace {

struct PlatformState {
    NullPlatformServices none;
    PlatformServices* services = &none;
    bool actsAsAndroid = false;
    int sleepTimeout = 0;
};

// Built on first use, so it is ready even for calls made while other statics are being
// initialised.
PlatformState& state() {
    static PlatformState s;
    return s;
}

bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

}  // namespace

std::string Platform::storeIdentifier = build::kStoreIdentifier;
// Must stay above socialPageUrl, whose initial value reads it through moreGamesUrl. Changing the
// name later alters moreGamesUrl but not the stored socialPageUrl.
std::string Platform::publisherName = build::kPublisherName;
std::string Platform::privacyPolicyUrl = "https://dashline.example/privacy";
// The heart on the end screen leads to the publisher's other games.
std::string Platform::socialPageUrl = Platform::moreGamesUrl();

std::string Platform::rateUrl() {
    return "market://details?id=" + storeIdentifier;
}

std::string Platform::moreGamesUrl() {
    return "market://search?q=pub:" + publisherName;
}

// The back end is not owned and has to live until it is replaced.
void Platform::setServices(PlatformServices* services) {
    state().services = services ? services : &state().none;
}

PlatformKind Platform::kind() {
    return state().actsAsAndroid ? PlatformKind::Android : state().services->nativeKind();
}

void Platform::setActsAsAndroid(bool on) {
    state().actsAsAndroid = on;
}

bool Platform::openUrl(const std::string& url) {
    if (!startsWith(url, "market://") && !startsWith(url, "https://")) {
        Log::line("refused to open \"" + url + "\": only market:// and https:// addresses open");
        return false;
    }
    state().services->openUrl(url);
    return true;
}

void Platform::quit() {
    state().services->quit();
}

void Platform::setResolution(int width, int height) {
    state().services->setResolution(width, height);
}

void Platform::setSleepTimeout(int seconds) {
    // Kept here because a back end offers no way to read it back; setServices does not send it to
    // a new one.
    state().sleepTimeout = seconds;
    state().services->setSleepTimeout(seconds);
}

int Platform::sleepTimeout() {
    return state().sleepTimeout;
}

// The folder the saved progress lives in, so that screenshots sit beside it.
std::string Platform::dataFolder() {
    return std::filesystem::path(defaultStorePath()).parent_path().string();
}

bool Platform::captureScreenshot(const std::string& fileName) {
    namespace fs = std::filesystem;
    fs::path name(fileName);
    if (name.empty() || name.has_parent_path() || name.filename() != name) {
        Log::line("refused screenshot name \"" + fileName + "\": a plain file name is needed");
        return false;
    }
    std::error_code ec;
    // The error_code form does not throw; whether the picture was taken is told by the back end's
    // result alone.
    fs::create_directories(dataFolder(), ec);
    return state().services->captureScreenshot((fs::path(dataFolder()) / name).string());
}

void Platform::vibrate(int milliseconds) {
    constexpr int kLongest = 400;
    // Zero and negative lengths become 1 and 1000 becomes 400.
    state().services->vibrate(std::clamp(milliseconds, 1, kLongest));
}

ShareOutcome Platform::share(const std::string& text) {
    return state().services->share(text);
}

}  // namespace dl
