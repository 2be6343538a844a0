#pragma once

#include <functional>

namespace dl {

class Engine;

// Runs the engine without a window, as fast as it can, in frames of exactly 1/60 s of
// simulated time. beforeFrame (may be empty) sees the unscaled simulated time at the start
// of each frame, which is when scripted input is fed in. Stops early when the game quits.
// Returns the number of frames run.
long long runHeadless(Engine& engine, double seconds,
                      const std::function<void(double simSeconds)>& beforeFrame = {});

}  // namespace dl
