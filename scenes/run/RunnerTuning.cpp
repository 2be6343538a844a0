/*
 * Starts from the header's defaults and replaces only the training scene's top speed and ramp.
 */
#include "scenes/run/RunnerTuning.h"

namespace dl {

RunnerTuning RunnerTuning::forScene(RunSceneKind kind) {
    RunnerTuning t;
    if (kind == RunSceneKind::Training) {
        t.TopSpeed = 11.5f;  // about 26 u/s
        t.increaseSpeedTime = 0.0003f;
    }
    return t;
}

}  // namespace dl
