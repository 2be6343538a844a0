/*
 * Places rendered notes on a looping grid of steps. A caller takes a loop from emptyLoop and
 * passes it to addPart once for each part, which adds to what is already there.
 */
#include "scenes/sounds/StepSequencer.h"

#include <map>
#include <tuple>

#include "scenes/sounds/Tone.h"

namespace dl::sounds {

// At 120 beats a minute with 4 steps a beat, a step lasts 60 / 480 = 0.125 s.
StepSequencer::StepSequencer(float beatsPerMinute, int stepsPerBeat, int loopSteps)
    : stepSeconds_(60.f / (beatsPerMinute * static_cast<float>(stepsPerBeat))),
      loopSteps_(loopSteps) {}

Signal StepSequencer::emptyLoop() const {
    return Signal(static_cast<double>(stepSeconds_) * loopSteps_);
}

void StepSequencer::addPart(Signal& loop, const std::vector<Step>& part,
                            const Instrument& instrument, float gain) const {
    // Lives for one call, as the key doesn't name the instrument: kept longer, it could hand one
    // instrument's notes to another.
    std::map<std::tuple<int, int, float>, Signal> rendered;
    for (const Step& step : part) {
        auto key = std::make_tuple(step.note, step.length, step.velocity);
        auto it = rendered.find(key);
        if (it == rendered.end()) {
            float held = stepSeconds_ * static_cast<float>(step.length);
            Signal note = instrument(midiToHz(static_cast<float>(step.note)), held, step.velocity);
            it = rendered.emplace(key, std::move(note)).first;
        }
        loop.mixWrapped(it->second, static_cast<double>(stepSeconds_) * step.at, gain);
    }
}

}  // namespace dl::sounds
