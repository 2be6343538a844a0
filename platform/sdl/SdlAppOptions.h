#pragma once

#include <optional>
#include <string>

#include "engine/render/QualityTier.h"

namespace dl {

// How the desktop driver runs: window size in screen points, and an optional capture of
// the frame at a simulated time (then the program ends).
struct SdlAppOptions {
    int width = 540;
    int height = 960;
    std::string title = "Dashline";
    bool vsync = true;
    int frameCap = 60;  // frames per second when vsync is not available
    // Every frame advances the game by exactly 1/60 s, as a headless run does, however long the
    // display took: a recorded game then replays headless frame for frame. Paced as usual, so it
    // plays at its own speed wherever the display keeps up.
    bool fixedFrames = false;
    bool hidden = false;
    // Unset: the device's (see QualityTier.h). Each choice given here overrides the tier's.
    std::optional<QualityTier> quality;
    std::optional<int> multisamples;  // smoothed edges where the device has them; 0 for none
    // The world's resolution as a fraction of the screen's (0.25 to 1), for dense phone
    // screens; the overlay keeps the full resolution.
    std::optional<float> renderScale;
#if defined(__ANDROID__)
    bool gles = true;
#else
    bool gles = false;  // an ES 3.0 context on the desktop: checks the phone's shaders
#endif
    std::string screenshotPath;
    double screenshotAt = 0.0;  // seconds of simulated (unscaled) time

    bool capturesScreenshot() const {
        return !screenshotPath.empty();
    }
};

}  // namespace dl
