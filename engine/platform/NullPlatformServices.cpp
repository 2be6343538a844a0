/*
 * Answers platform requests without a device: most are stored for reading back, quit goes on to a
 * running engine, and a screenshot is noted but reported as not taken.
 */
#include "engine/platform/NullPlatformServices.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace dl {

ShareOutcome NullPlatformServices::share(const std::string& text) {
    sharedTexts.push_back(text);
    return ShareOutcome::Copied;
}

void NullPlatformServices::quit() {
    // With no engine running, quitting does nothing.
    if (Engine::exists()) Engine::current().requestQuit();
}

void NullPlatformServices::setResolution(int w, int h) {
    width = w;
    height = h;
}

bool NullPlatformServices::captureScreenshot(const std::string& path) {
    screenshots.push_back(path);
    Log::line("no window to capture " + path + " from in a headless run");
    return false;
}

}  // namespace dl
