#pragma once

#include <cstdint>

#include "scenes/sounds/Envelope.h"
#include "scenes/sounds/Filter.h"
#include "scenes/sounds/Oscillator.h"
#include "scenes/sounds/Signal.h"

namespace dl::sounds {

// One synthesised note: an oscillator gliding between two pitches, shaped by an envelope,
// optionally wobbled (vibrato, tremolo) and filtered with a sweeping cutoff. Built by
// chaining: Tone(Waveform::Sine, 150).gliding(48, 0.09f).heldFor(0.02f).render().
struct Tone {
    explicit Tone(Waveform wave, float hz = 440.f) : wave(wave), fromHz(hz), toHz(hz) {}

    // The pitch glides exponentially to `hz` over `seconds` (< 0: the whole note).
    Tone& gliding(float hz, float seconds = -1.f);
    Tone& heldFor(float seconds);
    Tone& shapedBy(const Envelope& e);
    Tone& withPulseWidth(float width);
    Tone& withVibrato(float hz, float semitones);
    // Loudness wobble, `depth` in [0, 1].
    Tone& withTremolo(float hz, float depth);
    // The cutoff glides exponentially from `fromHz` to `toHz` over the whole note.
    Tone& through(FilterMode mode, float fromHz, float toHz, float resonance = 0.707f);
    Tone& atLevel(float gain);
    Tone& seeded(std::uint32_t seed);
    // Both pitches times `factor` (an octave up is 2).
    Tone& transposed(float factor);

    Signal render() const;

    Waveform wave;
    float fromHz;
    float toHz;
    float glideSeconds = -1.f;
    float gate = 0.1f;  // seconds held; the note lasts gate + envelope.release
    Envelope envelope;
    float pulseWidth = 0.5f;  // squares only
    float vibratoHz = 0.f;
    float vibratoSemitones = 0.f;
    float tremoloHz = 0.f;
    float tremoloDepth = 0.f;
    FilterMode filter = FilterMode::Off;
    float cutoffFrom = 8000.f;
    float cutoffTo = 8000.f;
    float resonance = 0.707f;
    float gain = 1.f;
    std::uint32_t noiseSeed = 0x9e3779b9u;
};

float midiToHz(float midiNote);

}  // namespace dl::sounds
