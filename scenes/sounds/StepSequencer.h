#pragma once

#include <functional>
#include <vector>

#include "scenes/sounds/Signal.h"

namespace dl::sounds {

// A note on the step grid: where it starts, how many steps it is held, which pitch (MIDI
// number, 69 = A 440 Hz; drums ignore it) and how hard it is struck, in [0, 1].
struct Step {
    int at = 0;
    int length = 1;
    int note = 60;
    float velocity = 1.f;
};

// Renders one note: pitch in Hz, held for `seconds`, struck with `velocity`.
using Instrument = std::function<Signal(float hz, float seconds, float velocity)>;

// A looping grid of steps at a tempo. Parts are rendered note by note into one loop; notes
// ringing past the end wrap round to the start, so the loop repeats without a seam.
class StepSequencer {
  public:
    StepSequencer(float beatsPerMinute, int stepsPerBeat, int loopSteps);

    float stepSeconds() const { return stepSeconds_; }
    int loopSteps() const { return loopSteps_; }
    // A silent loop of the full length, ready for parts to be added.
    Signal emptyLoop() const;

    // Adds every note of a part to the loop. Identical notes (same pitch, length and velocity,
    // as drums mostly are) are rendered once.
    void addPart(Signal& loop, const std::vector<Step>& part, const Instrument& instrument,
                 float gain) const;

  private:
    float stepSeconds_;
    int loopSteps_;
};

}  // namespace dl::sounds
