#pragma once

#include "app/CommandLine.h"
#include "platform/sdl/SdlApp.h"

namespace dl {

// What the window takes from the command line wherever the game opens one (the desktop's
// window and the browser's canvas); each host adds what is its own.
inline SdlAppOptions windowOptionsFor(const RunOptions& options) {
    SdlAppOptions window;
    window.width = options.width;
    window.height = options.height;
    window.renderScale = options.renderScale;
    window.quality = options.quality;
    window.multisamples = options.multisamples;
    return window;
}

}  // namespace dl
