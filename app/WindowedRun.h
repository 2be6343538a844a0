#pragma once

#include "app/CommandLine.h"

namespace dl {

// Plays in a desktop window: SDL events feed the input, SDL_mixer plays the sounds and the
// GL renderer draws. Returns the process exit code.
int runWindowed(const RunOptions& options);

}  // namespace dl
