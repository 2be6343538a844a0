#pragma once

namespace dl {

// Adds the game's sections (the runner, the run, the menus and missions, and the ads) to the
// `--report` JSON.
void installGameReport();

class AutoplayBot;
// Adds what the bot saw: runs started and ended, crashes, continues, the running time before the
// first crash, runs that never ended and the lowest the runner ran.
void installAutoplayReport(const AutoplayBot& bot);

}  // namespace dl
