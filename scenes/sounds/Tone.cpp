#include "scenes/sounds/Tone.h"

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

// Samples between cutoff updates during a sweep (under a millisecond).
constexpr std::size_t kCutoffStride = 32;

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
    Glide cutoff(cutoffFrom, cutoffTo, length);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / Signal::kRate;
        float hz = pitch.next();
        float cut = cutoff.next();
        if (i % kCutoffStride == 0) shaper.setCutoff(cut);
        if (vibratoHz > 0.f && vibratoSemitones != 0.f)
            hz *= std::exp2(vibratoSemitones * sineAt(vibratoHz, t) / 12.f);
        float loud = envelope.level(t, gate);
        if (tremoloHz > 0.f && tremoloDepth > 0.f)
            loud *= 1.f - tremoloDepth * 0.5f * (1.f + sineAt(tremoloHz, t));
        out[i] = shaper.process(osc.next(hz)) * loud * gain;
    }
    return out;
}

}  // namespace dl::sounds
