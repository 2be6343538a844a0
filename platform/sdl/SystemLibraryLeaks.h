#pragma once

// The system libraries behind a window keep allocations for the life of the process: the GL
// driver, X, D-Bus, sound, fonts, SDL itself. A sanitized build's leak checker skips them by
// library, so that whatever it reports is ours. A program that opens a window returns this
// from __lsan_default_suppressions(); the libraries must still be loaded when it looks (at
// exit), or their frames have no name to match.
#define DL_SYSTEM_LIBRARY_LEAKS                                                  \
    "leak:libGLX\nleak:libGL\nleak:libGLdispatch\nleak:libglapi\nleak:libEGL\n"  \
    "leak:libgallium\nleak:swrast_dri\nleak:libLLVM\nleak:libX11\nleak:libxcb\n" \
    "leak:libdbus\nleak:libasound\nleak:libpulse\nleak:libfontconfig\nleak:libSDL2\n"
