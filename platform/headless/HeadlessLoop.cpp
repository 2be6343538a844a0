/*
 * Steps the engine through a rounded number of fixed frames: 0.1 s gives 6, 0.02 s gives 1.
 */
#include "platform/headless/HeadlessLoop.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace dl {

long long runHeadless(Engine& engine, double seconds,
                      const std::function<void(double)>& beforeFrame) {
    const auto frames = static_cast<long long>(std::llround(seconds / Engine::kHeadlessFrame));
    long long done = 0;
    for (; done < frames && !engine.quitRequested(); ++done) {
        // Multiplying the frame count keeps rounding errors from adding up.
        if (beforeFrame) beforeFrame(static_cast<double>(done) * Engine::kHeadlessFrame);
        engine.frame(Engine::kHeadlessFrame);
    }
    return done;
}

}  // namespace dl
