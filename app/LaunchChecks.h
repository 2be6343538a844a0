#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"

namespace dl {

class InputScript;

// What `dashline` checks before it opens or creates any file, so that a run it refuses leaves
// the saved progress untouched: the scene asked for is in the scene list, --prefs, --record and
// --screenshot name plain files (a FIFO would hang the game, a device would be overwritten),
// and no file the run writes (--log, --record, --screenshot) is one that it reads (the saved
// progress with its journals, the input script) or another that it writes. An empty string
// when the run may start, else the message for exit code 2.
std::string checkLaunch(const RunOptions& options);

// The saved progress file of the run: --prefs, else the user's data folder.
std::string storePath(const RunOptions& options);

// Loads the --input script (script stays null without one); false with the message, line
// number included, when it cannot be read or does not parse.
bool loadLaunchScript(const RunOptions& options, std::unique_ptr<InputScript>& script,
                      std::string& error);

}  // namespace dl
