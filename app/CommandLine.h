#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dl {

// What `dashline` was asked to do. Flags take their value from the next word.
struct RunOptions {
    bool headless = false;
    std::string scene;      // empty: the first scene of the list
    double seconds = -1.0;  // < 0: until quit (windowed) / 60 s (headless)
    std::optional<unsigned> seed;
    std::string prefsFile;  // empty: the user's data folder
    int width = 540, height = 960;
    float renderScale = 1.f;  // the world's share of the window's resolution
    std::string inputScript;
    std::string logFile;
    bool report = false;
    bool autoplay = false;
    bool actAsAndroid = false;
    std::string screenshotFile;
    double screenshotAt = -1.0;
};

struct ParsedCommandLine {
    enum class Mode { Run, Prefs, Help } mode = Mode::Run;
    RunOptions run;
    std::vector<std::string> prefsArgs;  // the words after "prefs"
    std::string error;                   // set when the command line cannot be used
};

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);
std::string usageText();

}  // namespace dl
