/*
 * Filters a stream one sample at a time: setCutoff() turns a frequency into coefficients, and
 * process() combines them with two state values kept between calls. Moving the cutoff leaves that
 * state alone, so a sweep carries on smoothly.
 */
#include "scenes/sounds/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "scenes/sounds/Signal.h"

namespace dl::sounds {

Filter::Filter(FilterMode mode, float resonance)
    : mode_(mode), damping_(1.f / std::max(resonance, 0.1f)) {
    setCutoff(1000.f);
}

void Filter::setCutoff(float hz) {
    // The upper limit, 19845 Hz at a rate of 44100, keeps the tangent's angle below pi/2, where it
    // would blow up.
    float safe = std::clamp(hz, 10.f, 0.45f * Signal::kRate);
    float g = std::tan(std::numbers::pi_v<float> * safe / Signal::kRate);
    a1_ = 1.f / (1.f + g * (g + damping_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

float Filter::process(float in) {
    if (mode_ == FilterMode::Off) return in;
    float v3 = in - state2_;
    float band = a1_ * state1_ + a2_ * v3;
    float low = state2_ + a2_ * state1_ + a3_ * v3;
    state1_ = 2.f * band - state1_;
    state2_ = 2.f * low - state2_;
    switch (mode_) {
        case FilterMode::LowPass:
            return low;
        case FilterMode::BandPass:
            return band;
        case FilterMode::HighPass:
            return in - damping_ * band - low;
        case FilterMode::Off:
            break;
    }
    return in;
}

}  // namespace dl::sounds
