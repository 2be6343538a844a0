#pragma once

#include <memory>

#include "app/CommandLine.h"

namespace dl {

class InputScript;

// The window back end (SDL, GL, fonts, the mixer) is a module beside the program, loaded only
// for a windowed run, so a headless run never loads those libraries. The module drives the
// program's own engine and game: the program exports them to it.
//
// The name of the module's entry point, and its type: runWindowed (see WindowedRun.h), taking
// over the script.
inline constexpr const char* kWindowModule = "dashline-window.so";
inline constexpr const char* kWindowEntry = "dl_run_windowed";
using WindowEntry = int (*)(const RunOptions* options, InputScript* script);

// Loads the module and plays the windowed run; a module that is missing or does not load is
// one line on stderr and exit code 1.
int runWindowModule(const RunOptions& options, std::unique_ptr<InputScript> script);

}  // namespace dl
