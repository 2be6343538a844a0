#pragma once

namespace dl {

// Adds the game's sections (the runner, the run, the menus and missions) to the `--report`
// JSON.
void installGameReport();

class AutoplayBot;
// Adds what the bot saw: runs started, crashes, and the running time before the first crash.
void installAutoplayReport(const AutoplayBot& bot);

}  // namespace dl
