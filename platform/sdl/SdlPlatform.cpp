#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSubsystem.h"
#include "platform/sdl/SdlWindow.h"

namespace dl {

SdlPlatform::SdlPlatform(SdlWindow& window, RenderSubsystem& render)
    : window_(window), render_(render) {}

PlatformKind SdlPlatform::nativeKind() const {
#if defined(__ANDROID__)
    return PlatformKind::Android;
#else
    return PlatformKind::Desktop;
#endif
}

void SdlPlatform::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::line("Cannot open " + url + ": " + SDL_GetError());
}

void SdlPlatform::quit() {
    if (Engine::exists()) Engine::current().requestQuit();
}

void SdlPlatform::setResolution(int width, int height) {
    if (!window_.handle() || width <= 0 || height <= 0) return;
    SDL_SetWindowFullscreen(window_.handle(), 0);
    window_.setSize(width, height);
}

void SdlPlatform::setSleepTimeout(int seconds) {
    if (seconds < 0)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool SdlPlatform::captureScreenshot(const std::string& path) {
    if (!window_.isOpen()) return false;
    render_.requestScreenshot(path);
    return true;
}

}  // namespace dl
