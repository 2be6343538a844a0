#pragma once

#include <memory>

#include "app/CommandLine.h"

namespace dl {

class InputScript;

// Plays in a desktop window: SDL events feed the input, SDL_mixer plays the sounds and the
// GL renderer draws; `script` (may be null) replays timed input. Returns the process exit code.
int runWindowed(const RunOptions& options, std::unique_ptr<InputScript> script);

}  // namespace dl
