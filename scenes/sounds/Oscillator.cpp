/*
 * Produces one sample per call: next() reads the waveform at the current phase, then moves the
 * phase on by hz over the sample rate, so pitch can change between calls without a jump. Noise
 * skips the phase and steps its own generator.
 */
#include "scenes/sounds/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "scenes/sounds/Signal.h"

namespace dl::sounds {
namespace {

// The polynomial band-limited step: the correction near a jump of the naive waveform.
double blep(double t, double dt) {
    // Just after the jump the correction runs from -1 to 0, just before it from 0 to 1. A saw at t
    // = 0 becomes -1 + 1 = 0, the middle of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

// A zero seed is replaced because shifts and exclusive-ors would keep the state at zero forever.
Oscillator::Oscillator(Waveform wave, std::uint32_t noiseSeed)
    : wave_(wave), noiseState_(noiseSeed ? noiseSeed : 1u) {}

void Oscillator::setPulseWidth(float pulseWidth) {
    pulseWidth_ = std::clamp(pulseWidth, 0.05f, 0.95f);
}

float Oscillator::noise() {
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    return static_cast<float>(noiseState_) / 2147483648.f - 1.f;
}

float Oscillator::next(float hz) {
    if (wave_ == Waveform::Noise) return noise();
    // At most half a cycle per sample, so one subtraction is enough to wrap the phase.
    double dt = std::clamp(static_cast<double>(hz) * (1.0 / Signal::kRate), 0.0, 0.5);
    double t = phase_;
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    switch (wave_) {
        case Waveform::Sine:
            return std::sin(2.f * std::numbers::pi_v<float> * static_cast<float>(t));
        case Waveform::Triangle:
            return static_cast<float>(1.0 - 4.0 * std::abs(t - 0.5));
        case Waveform::Saw:
            return static_cast<float>(2.0 * t - 1.0 - blep(t, dt));
        case Waveform::Square: {
            double pw = pulseWidth_;
            double naive = t < pw ? 1.0 : -1.0;
            // The phase counted from the falling edge, so blep() can smooth that jump as well.
            double falling = t + 1.0 - pw;
            if (falling >= 1.0) falling -= 1.0;
            // Minus the pulse's average, so narrow pulses carry no offset.
            return static_cast<float>(naive + blep(t, dt) - blep(falling, dt) - (2.0 * pw - 1.0));
        }
        case Waveform::Noise:
            break;
    }
    return 0.f;
}

}  // namespace dl::sounds
