#include "scenes/sounds/Tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dl::sounds {
namespace {

// An exponential glide from one value to another over a number of samples, one multiply a
// sample; it holds the end value afterwards.
class Glide {
  public:
    Glide(float from, float to, float seconds)
        : value_(from),
          to_(to),
          steps_(static_cast<long>(seconds * Signal::kRate)),
          ratio_(steps_ > 0 ? std::pow(to / from, 1.f / static_cast<float>(steps_)) : 1.f) {
        if (steps_ <= 0) value_ = to;
    }
    float next() {
        float v = value_;
        if (steps_-- > 0)
            value_ *= ratio_;
        else
            value_ = to_;
        return v;
    }

  private:
    float value_;
    float to_;
    long steps_;
    float ratio_;
};

float sineAt(float hz, float t) {
    return std::sin(2.f * std::numbers::pi_v<float> * hz * t);
}

// Loudness, vibrato and the filter's cutoff move slowly next to the waveform, so they are
// worked out every few samples (a third of a millisecond); loudness is ramped in between so
// that even a 1 ms attack stays smooth.
constexpr std::size_t kControlStride = 16;
constexpr float kSecondsPerSample = 1.f / Signal::kRate;

float loudnessAt(const Tone& tone, float t) {
    float loud = tone.envelope.level(t, tone.gate) * tone.gain;
    if (tone.tremoloHz > 0.f && tone.tremoloDepth > 0.f)
        loud *= 1.f - tone.tremoloDepth * 0.5f * (1.f + sineAt(tone.tremoloHz, t));
    return loud;
}

// The vibrato's pitch factor at time t.
float vibratoAt(const Tone& tone, float t) {
    if (tone.vibratoHz <= 0.f || tone.vibratoSemitones == 0.f) return 1.f;
    return std::exp2(tone.vibratoSemitones * sineAt(tone.vibratoHz, t) / 12.f);
}

}  // namespace

float midiToHz(float midiNote) {
    return 440.f * std::pow(2.f, (midiNote - 69.f) / 12.f);
}

Tone& Tone::gliding(float hz, float seconds) {
    toHz = hz;
    glideSeconds = seconds;
    return *this;
}

Tone& Tone::heldFor(float seconds) {
    gate = seconds;
    return *this;
}

Tone& Tone::shapedBy(const Envelope& e) {
    envelope = e;
    return *this;
}

Tone& Tone::withPulseWidth(float width) {
    pulseWidth = width;
    return *this;
}

Tone& Tone::withVibrato(float hz, float semitones) {
    vibratoHz = hz;
    vibratoSemitones = semitones;
    return *this;
}

Tone& Tone::withTremolo(float hz, float depth) {
    tremoloHz = hz;
    tremoloDepth = depth;
    return *this;
}

Tone& Tone::through(FilterMode mode, float from, float to, float q) {
    filter = mode;
    cutoffFrom = from;
    cutoffTo = to;
    resonance = q;
    return *this;
}

Tone& Tone::atLevel(float level) {
    gain = level;
    return *this;
}

Tone& Tone::seeded(std::uint32_t seed) {
    noiseSeed = seed;
    return *this;
}

Tone& Tone::transposed(float factor) {
    fromHz *= factor;
    toHz *= factor;
    return *this;
}

Signal Tone::render() const {
    float length = envelope.length(gate);
    Signal out(length);
    Oscillator osc(wave, noiseSeed);
    osc.setPulseWidth(pulseWidth);
    Filter shaper(filter, resonance);
    Glide pitch(fromHz, toHz, glideSeconds < 0.f ? length : glideSeconds);
    float loudFrom = loudnessAt(*this, 0.f);
    for (std::size_t block = 0; block < out.size(); block += kControlStride) {
        std::size_t end = std::min(block + kControlStride, out.size());
        float t = static_cast<float>(block) * kSecondsPerSample;
        float loudTo = loudnessAt(*this, static_cast<float>(end) * kSecondsPerSample);
        float loudStep = (loudTo - loudFrom) / static_cast<float>(end - block);
        float wobble = vibratoAt(*this, t);
        shaper.setCutoff(cutoffFrom * std::pow(cutoffTo / cutoffFrom, t / length));
        for (std::size_t i = block; i < end; ++i) {
            float loud = loudFrom + loudStep * static_cast<float>(i - block);
            out[i] = shaper.process(osc.next(pitch.next() * wobble)) * loud;
        }
        loudFrom = loudTo;
    }
    return out;
}

}  // namespace dl::sounds
