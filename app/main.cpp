#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRuntime.h"
#include "app/LaunchChecks.h"
#include "app/PrefsCommand.h"
#if DL_WINDOW
#include "app/WindowModule.h"
#include "platform/sdl/SystemLibraryLeaks.h"

// Read by a sanitized build's leak checker at exit; unused otherwise. The program's own, as
// the checker looks for it at start, before any module is loaded.
extern "C" const char* __lsan_default_suppressions() {
    return DL_SYSTEM_LIBRARY_LEAKS;
}
#endif
#include "engine/core/Log.h"
#include "engine/core/TextExcerpt.h"
#include "engine/input/InputScript.h"
#include "engine/store/StoreClaim.h"
#include "platform/headless/HeadlessLoop.h"

namespace {

// Messages quote outside text escaped (see TextExcerpt.h); fputs never stops at a byte.
void complain(const std::string& message, bool withUsage = false) {
    std::fputs(("dashline: " + message + "\n").c_str(), stderr);
    if (withUsage) std::fputs(dl::usageText().c_str(), stderr);
}

int runHeadlessGame(const dl::RunOptions& options, std::unique_ptr<dl::InputScript> script) {
    dl::GameRuntime runtime(options);
    runtime.useInputScript(std::move(script));
    if (!runtime.startFirstScene()) return 1;
    double seconds = options.seconds >= 0 ? options.seconds : 60.0;
    long long frames = dl::runHeadless(runtime.engine(), seconds);
    if (options.report)
        std::cout << runtime.report(frames, frames * dl::Engine::kHeadlessFrame) << std::endl;
    return runtime.saveRecording(frames) ? 0 : 1;
}

int runWindowedGame(const dl::RunOptions& options, std::unique_ptr<dl::InputScript> script) {
#if DL_WINDOW
    return dl::runWindowModule(options, std::move(script));
#else
    complain("this build has no window back end; use --headless");
    return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    dl::ParsedCommandLine cl = dl::parseCommandLine(args);
    if (!cl.error.empty()) {
        complain(cl.error, /*withUsage=*/true);
        return 2;
    }
    // Under a file-size limit a write past it then fails instead of ending the process, and
    // the saved progress waits in memory for room (see SqliteStore).
    std::signal(SIGXFSZ, SIG_IGN);
    switch (cl.mode) {
        case dl::ParsedCommandLine::Mode::Help:
            std::cout << dl::usageText();
            return 0;
        case dl::ParsedCommandLine::Mode::Prefs:
            return dl::runPrefsCommand(cl.prefsArgs, std::cout, std::cerr);
        case dl::ParsedCommandLine::Mode::Run:
            break;
    }
    // Everything that can refuse the run does so before any file is opened or created.
    std::unique_ptr<dl::InputScript> script;
    std::string problem = dl::checkLaunch(cl.run);
    if (problem.empty()) dl::loadLaunchScript(cl.run, script, problem);
    if (!problem.empty()) {
        complain(problem);
        return 2;
    }
    if (!cl.run.logFile.empty() && !dl::Log::openFile(cl.run.logFile)) return 2;
    // Two copies on one store would each write their own totals over the other's.
    const std::string store = dl::storePath(cl.run);
    std::unique_ptr<dl::StoreClaim> claim = dl::makeStoreClaim(store);
    if (!claim->claim()) {
        complain("another copy of the game is running on the saved progress in " +
                 dl::quotedPath(store) + "; only one may run at a time");
        return 1;
    }
    return cl.run.headless ? runHeadlessGame(cl.run, std::move(script))
                           : runWindowedGame(cl.run, std::move(script));
}
