/*
 * Renders one note per call for the step sequencer, all with the same signature. The drums leave
 * frequency and length unnamed because theirs are fixed, while the pitched instruments hold for a
 * share of the given seconds. Velocity is applied once per note, either through atLevel() or by
 * scaling the finished mix.
 */
#include "scenes/sounds/Instruments.h"

#include "scenes/sounds/Tone.h"

namespace dl::sounds {

Signal kick(float, float, float velocity) {
    // The gate is only 20 ms, so most of the 90 ms pitch drop happens during the release.
    Signal out =
        Tone(Waveform::Sine, 150.f)
            .gliding(48.f, 0.09f)
            .heldFor(0.02f)
            .shapedBy({.attack = 0.001f, .decay = 0.02f, .sustain = 0.9f, .release = 0.22f})
            .render();
    Signal click =
        Tone(Waveform::Noise)
            .heldFor(0.004f)
            .shapedBy({.attack = 0.001f, .decay = 0.003f, .sustain = 0.f, .release = 0.004f})
            .through(FilterMode::LowPass, 3000.f, 3000.f)
            .render();
    out.mix(click, 0.0, 0.3f);
    // Scaling after the mix keeps the click and the thump in proportion at any velocity.
    out.scale(velocity);
    return out;
}

Signal snare(float, float, float velocity) {
    Signal out =
        Tone(Waveform::Noise)
            .heldFor(0.01f)
            .shapedBy({.attack = 0.001f, .decay = 0.01f, .sustain = 0.7f, .release = 0.16f})
            .through(FilterMode::BandPass, 2400.f, 1600.f, 0.8f)
            .seeded(0x5eed5u)
            .render();
    // The body ends after 0.08 s, leaving the noise to ring on alone until 0.17 s.
    Signal body =
        Tone(Waveform::Triangle, 240.f)
            .gliding(170.f)
            .heldFor(0.01f)
            .shapedBy({.attack = 0.001f, .decay = 0.02f, .sustain = 0.5f, .release = 0.07f})
            .render();
    out.mix(body, 0.0, 0.6f);
    out.scale(velocity);
    return out;
}

Signal hiHat(float, float, float velocity) {
    return Tone(Waveform::Noise)
        .heldFor(0.004f)
        .shapedBy({.attack = 0.001f, .decay = 0.004f, .sustain = 0.5f, .release = 0.04f})
        .through(FilterMode::HighPass, 7500.f, 7500.f)
        .seeded(0xc0ffeeu)
        .atLevel(velocity)
        .render();
}

Signal bass(float hz, float seconds, float velocity) {
    // Holding for 80% leaves room for the release: for 0.24 s the gate is 0.192 s and the note
    // ends at 0.242 s, just touching the next.
    return Tone(Waveform::Saw, hz)
        .heldFor(seconds * 0.8f)
        .shapedBy({.attack = 0.003f, .decay = 0.12f, .sustain = 0.6f, .release = 0.05f})
        .through(FilterMode::LowPass, 900.f, 350.f, 1.2f)
        .atLevel(velocity)
        .render();
}

Signal pluck(float hz, float seconds, float velocity) {
    return Tone(Waveform::Square, hz)
        .heldFor(seconds * 0.5f)
        .withPulseWidth(0.3f)
        .shapedBy({.attack = 0.002f, .decay = 0.08f, .sustain = 0.2f, .release = 0.08f})
        .through(FilterMode::LowPass, 3000.f, 1200.f)
        .atLevel(velocity)
        .render();
}

Signal lead(float hz, float seconds, float velocity) {
    // Long notes get a touch of vibrato; a triangle an octave down gives the square a body.
    Tone voice = Tone(Waveform::Square, hz)
                     .heldFor(seconds * 0.9f)
                     .shapedBy({.attack = 0.006f, .decay = 0.1f, .sustain = 0.7f, .release = 0.09f})
                     .withVibrato(5.5f, seconds > 0.3f ? 0.12f : 0.f)
                     .through(FilterMode::LowPass, 2600.f, 2600.f)
                     .atLevel(velocity);
    Signal out = voice.render();
    // The copy already carries the velocity, so the mix must not be scaled again as the kick and
    // snare are.
    Tone body = voice;
    body.wave = Waveform::Triangle;
    out.mix(body.transposed(0.5f).render(), 0.0, 0.8f);
    return out;
}

}  // namespace dl::sounds
