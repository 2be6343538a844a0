#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/QualityTier.h"

namespace dl {

// What `dashline` was asked to do. Options take their value from the next word, which is never
// another option.
struct RunOptions {
    bool headless = false;
    std::string scene;      // empty: the first scene of the list
    double seconds = -1.0;  // < 0: until quit (windowed) / 60 s (headless)
    std::optional<unsigned> seed;
    std::string prefsFile;  // empty: the user's data folder
    int width = 540, height = 960;
    // Unset, each is the quality tier's; an unset tier is chosen by the device (the window's).
    std::optional<QualityTier> quality;
    std::optional<float> renderScale;  // the world's share of the window's resolution
    std::optional<int> multisamples;   // samples per pixel asked (fewer if the device has fewer)
    std::string inputScript;
    std::string recordFile;  // where the run's input is written as an input script
    std::string logFile;
    // Each frame in a window advances the game by exactly 1/60 s, as headless frames do (and
    // as while recording), however long the display takes to show it.
    bool fixedFrames = false;
    bool report = false;
    bool autoplay = false;
    bool autoplayPaysAtRandom = false;  // each continue at a random moment of its offer
    bool actAsAndroid = false;
    // The simulated ad networks (with --android); unset: the store's setting, else the default.
    std::optional<double> adsFailRate;  // 0 to 1
    std::optional<double> adsDelay;     // seconds
    std::string screenshotFile;
    double screenshotAt = -1.0;
};

struct ParsedCommandLine {
    enum class Mode { Run, Prefs, Help } mode = Mode::Run;
    RunOptions run;
    std::vector<std::string> prefsArgs;  // the words after "prefs"
    std::string error;                   // set when the command line cannot be used
};

// Reads the words alone; the files they name are checked by checkLaunch (LaunchChecks.h).
// Error texts quote the words they refuse as short escaped excerpts.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);
std::string usageText();

// The command line that replays, headless, a run recorded with --record into `recording`: the
// options that shape play (the seed the run used, the scene, the screen size, acting as
// Android), and the run's length of `frames` frames.
std::string replayCommand(const RunOptions& options, unsigned seed, long long frames,
                          const std::string& recording);

}  // namespace dl
