#pragma once

// What every test that opens a window shares: whether there is a display to open it on, the
// GL driver kept loaded for the whole run (so that what it keeps for the life of the process
// is still named, and suppressed, when the leak checker looks at the end), and a small hidden
// window without vsync.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/sdl/SdlAppOptions.h"
#include "platform/sdl/SystemLibraryLeaks.h"
#include "tests/support/OneThreadGlDriver.h"

// The GL driver and the X libraries keep allocations for the life of the process. Use once in
// each test program that opens a window.
#define DL_IGNORE_GL_DRIVER_LEAKS()                        \
    extern "C" const char* __lsan_default_suppressions() { \
        return DL_SYSTEM_LIBRARY_LEAKS;                    \
    }

namespace dl::test {

inline bool hasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

class KeepGlDriverLoaded : public ::testing::Environment {
  public:
    void SetUp() override {
        drawOnOneThread();
        if (!hasDisplay() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_LoadLibrary(nullptr);
    }
};
inline ::testing::Environment* const kKeepGlDriverLoaded =
    ::testing::AddGlobalTestEnvironment(new KeepGlDriverLoaded);

inline SdlAppOptions hiddenWindow(int width, int height) {
    SdlAppOptions o;
    o.width = width;
    o.height = height;
    o.hidden = true;
    o.vsync = false;
    return o;
}

}  // namespace dl::test
