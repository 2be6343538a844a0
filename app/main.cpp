#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRuntime.h"
#if DL_WINDOW
#include "app/WindowedRun.h"
#endif
#include "engine/core/Log.h"
#include "engine/store/PrefsCommand.h"
#include "platform/headless/HeadlessLoop.h"

namespace {

int runHeadlessGame(const dl::RunOptions& options) {
    dl::GameRuntime runtime(options);
    std::string error;
    if (!runtime.loadInputScript(error)) {
        std::fprintf(stderr, "dashline: %s\n", error.c_str());
        return 2;
    }
    if (!runtime.startFirstScene()) return 1;
    double seconds = options.seconds >= 0 ? options.seconds : 60.0;
    long long frames = dl::runHeadless(runtime.engine(), seconds);
    if (options.report)
        std::cout << runtime.report(frames, frames * dl::Engine::kHeadlessFrame) << "\n";
    return 0;
}

int runWindowedGame(const dl::RunOptions& options) {
#if DL_WINDOW
    return dl::runWindowed(options);
#else
    std::fprintf(stderr, "dashline: this build has no window back end; use --headless\n");
    return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    dl::ParsedCommandLine cl = dl::parseCommandLine(args);
    if (!cl.error.empty()) {
        std::fprintf(stderr, "dashline: %s\n%s", cl.error.c_str(), dl::usageText().c_str());
        return 2;
    }
    switch (cl.mode) {
        case dl::ParsedCommandLine::Mode::Help:
            std::cout << dl::usageText();
            return 0;
        case dl::ParsedCommandLine::Mode::Prefs:
            return dl::runPrefsCommand(cl.prefsArgs, std::cout, std::cerr);
        case dl::ParsedCommandLine::Mode::Run:
            break;
    }
    if (!cl.run.logFile.empty() && !dl::Log::openFile(cl.run.logFile)) return 2;
    return cl.run.headless ? runHeadlessGame(cl.run) : runWindowedGame(cl.run);
}
