#include "platform/sdl/SdlWindow.h"

#include "platform/sdl/internal/GlApi.h"

#include <algorithm>

#include "engine/core/Log.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

namespace dl {
namespace {

#if defined(__EMSCRIPTEN__)
// The device behind a WebGL context (the current one, or else one made for the question),
// from WEBGL_debug_renderer_info; "" where the browser does not tell.
// clang-format off
EM_JS(void, webglDevice, (int current, char* out, int size), {
    let gl = current ? GLctx : null;
    let own = false;
    if (!gl) {
        try { gl = document.createElement('canvas').getContext('webgl2'); } catch (e) {}
        own = true;
    }
    let name = "";
    const info = gl && gl.getExtension('WEBGL_debug_renderer_info');
    if (info) name = gl.getParameter(info.UNMASKED_RENDERER_WEBGL) || "";
    const lose = own && gl && gl.getExtension('WEBGL_lose_context');
    if (lose) lose.loseContext();
    stringToUTF8(name, out, size);
});
// clang-format on

std::string takeWebglDevice(bool current) {
    char name[256] = "";
    webglDevice(current ? 1 : 0, name, int(sizeof name));
    return name;
}
#endif

// The desktop's switch for smoothed edges (GL_MULTISAMPLE): not an ES enum, as ES has them on
// wherever the surface has samples.
constexpr GLenum kDesktopMultisample = 0x809D;

void requestSamples(int samples) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
}

void requestContext(bool gles) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

SdlWindow::~SdlWindow() {
    close();
}

bool SdlWindow::open(const Settings& s) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::line(std::string("Cannot start the display: ") + SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    requestContext(s.gles);
    // Fewer samples, then none, where the display offers no visual with as many.
    for (int samples = std::max(0, s.multisamples);; samples /= 2) {
        if (create(s, samples)) break;
        if (samples == 0) {
            Log::line(std::string("Cannot open the game window: ") + SDL_GetError());
            close();
            return false;
        }
    }
    const char* wanted = s.gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
    if (!context_) {
        Log::line(std::string("Cannot create an ") + wanted + " context: " + SDL_GetError());
        close();
        return false;
    }
    const int version = glContextVersion();
    if (version < (s.gles ? 30 : 33)) {
        Log::line(std::string(wanted) + " is needed; this driver offers " +
                  std::to_string(version / 10) + "." + std::to_string(version % 10));
        close();
        return false;
    }
    setVsync(s.vsync);
    if (SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &multisamples_) != 0) multisamples_ = 0;
    if (multisamples_ > 0 && !glContextIsEs()) glEnable(kDesktopMultisample);
    return true;
}

// A window, and its context when the window could be had; false when the window itself failed
// with these samples. A context that fails is reported by open().
bool SdlWindow::create(const Settings& s, int samples) {
    requestSamples(samples);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (s.fullDensity) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= s.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               s.width, s.height, flags);
    if (!window_) return false;
    context_ = SDL_GL_CreateContext(window_);
    if (context_ || samples == 0) return true;
    SDL_DestroyWindow(window_);  // try again with fewer samples
    window_ = nullptr;
    return false;
}

void SdlWindow::close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

void SdlWindow::drawableSize(int& width, int& height) const {
    width = height = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
}

std::string SdlWindow::deviceBeforeOpening() {
#if defined(__EMSCRIPTEN__)
    return takeWebglDevice(false);
#else
    return "";
#endif
}

float SdlWindow::pixelsPerPointBeforeOpening() {
#if defined(__EMSCRIPTEN__)
    const double ratio = emscripten_get_device_pixel_ratio();
    return ratio > 0.0 ? float(ratio) : 1.f;
#else
    return 1.f;
#endif
}

std::string SdlWindow::renderer() const {
    if (!context_) return "";
#if defined(__EMSCRIPTEN__)
    if (std::string device = takeWebglDevice(true); !device.empty()) return device;
#endif
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "an unnamed device";
}

void SdlWindow::show() {
    if (window_) SDL_ShowWindow(window_);
}

void SdlWindow::setSize(int width, int height) {
    if (window_) SDL_SetWindowSize(window_, width, height);
}

void SdlWindow::swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

void SdlWindow::setVsync(bool on) {
    // Adaptive vsync first (a late frame tears instead of waiting a whole refresh).
    vsync_ = on && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!vsync_) SDL_GL_SetSwapInterval(0);
}

}  // namespace dl
