/*
 * Builds the game's short sounds from code alone: each function describes one or more Tone voices,
 * renders them to a Signal and mixes further layers into the first at a start time and a gain. The
 * gains set only the balance between layers of the same effect, since finish() in GameClips.cpp
 * fades the edges and then sets the loudness of the whole. The functions take no arguments and
 * keep no state, which lets the recipe table hold them as plain function pointers.
 */
#include "scenes/sounds/Effects.h"

#include <array>

#include "scenes/sounds/Tone.h"

namespace dl::sounds {
namespace {

// Struck and left to die away: no sustain.
Envelope struck(float decay, float release) {
    // With no sustain the level reaches zero at attack + decay, so a longer gate only adds
    // silence. A shorter gate cuts the decay and the release finishes the fall: with decay 0.03
    // and gate 0.015 the release starts from about 0.32.
    return {.attack = 0.002f, .decay = decay, .sustain = 0.f, .release = release};
}

// A short noise burst through a sweeping filter: whooshes and crashes.
Signal noiseSweep(FilterMode mode, float fromHz, float toHz, float resonance,
                  const Envelope& envelope, float gate, std::uint32_t seed) {
    // No pitch is given, as noise has none; the filter's move from fromHz to toHz is what the ear
    // follows.
    return Tone(Waveform::Noise)
        .heldFor(gate)
        .shapedBy(envelope)
        .through(mode, fromHz, toHz, resonance)
        .seeded(seed)
        .render();
}

}  // namespace

Signal buttonClick() {
    Signal out = Tone(Waveform::Sine, 1900.f)
                     .gliding(1100.f)
                     .heldFor(0.015f)
                     .shapedBy(struck(0.03f, 0.02f))
                     .render();
    // Equal start and end frequencies keep the filter still. The 2 ms gate equals the attack of
    // struck(), so the burst releases right at its peak and is over after 6 ms.
    out.mix(noiseSweep(FilterMode::HighPass, 4000.f, 4000.f, 0.707f, struck(0.004f, 0.004f), 0.002f,
                       0x11u),
            0.0, 0.25f);
    return out;
}

Signal powerUpPickUp() {
    // A rising major arpeggio, the top note held and shimmering.
    constexpr std::array<float, 4> kNotes{84.f, 88.f, 91.f, 96.f};
    // Starts empty, so the final length comes from the notes and relies on mix() to extend the
    // signal.
    Signal out;
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        bool last = i + 1 == kNotes.size();
        // Short notes last 0.05 + 0.03 = 0.08 s but start 0.055 s apart, so each runs 25 ms into
        // the next. The last starts at 0.165 s and ends at 0.525 s.
        Signal note = Tone(Waveform::Square, midiToHz(kNotes[i]))
                          .heldFor(last ? 0.16f : 0.05f)
                          .withPulseWidth(0.25f)
                          .shapedBy({.attack = 0.003f,
                                     .decay = 0.05f,
                                     .sustain = 0.6f,
                                     .release = last ? 0.2f : 0.03f})
                          .withVibrato(last ? 7.f : 0.f, 0.15f)
                          .through(FilterMode::LowPass, 5000.f, 5000.f)
                          .render();
        out.mix(note, 0.055 * static_cast<double>(i), 0.8f);
    }
    return out;
}

Signal breakingPot() {
    // The falling band of noise is the crack and the longest layer, 0.26 s; the low sine adds the
    // weight.
    Signal out = noiseSweep(FilterMode::BandPass, 2600.f, 500.f, 1.1f, struck(0.22f, 0.06f), 0.2f,
                            0xbadc0deu);
    out.mix(Tone(Waveform::Sine, 130.f)
                .gliding(55.f)
                .heldFor(0.1f)
                .shapedBy(struck(0.1f, 0.05f))
                .render(),
            0.0, 0.9f);
    // Shards: bright clinks scattered just after the crack.
    constexpr std::array<std::array<float, 2>, 4> kShards{
        {{0.015f, 2500.f}, {0.05f, 3400.f}, {0.09f, 2900.f}, {0.14f, 4200.f}}};
    // The 3 ms gate barely outlasts the 2 ms attack, so a clink is almost all release. The last
    // one ends at 0.163 s, within the noise, so the shards do not lengthen the effect.
    for (const auto& [at, hz] : kShards) {
        Signal clink = Tone(Waveform::Triangle, hz)
                           .gliding(hz * 0.97f)
                           .heldFor(0.003f)
                           .shapedBy(struck(0.04f, 0.02f))
                           .render();
        out.mix(clink, at, 0.25f);
    }
    return out;
}

Signal gameOverJingle() {
    // Three falling steps and a long, sinking last note, doubled an octave down.
    constexpr std::array<float, 4> kNotes{67.f, 66.f, 65.f, 64.f};
    Signal out;
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        bool last = i + 1 == kNotes.size();
        float hz = midiToHz(kNotes[i]);
        // Left as a Tone rather than rendered at once, so the same settings can serve the lower
        // voice too. Short notes glide to their own pitch, which holds them steady; the last sinks
        // to 0.94 of its frequency, a little over a semitone.
        Tone note = Tone(Waveform::Saw, hz)
                        .gliding(last ? hz * 0.94f : hz)
                        .heldFor(last ? 0.7f : 0.2f)
                        .shapedBy({.attack = 0.01f,
                                   .decay = 0.15f,
                                   .sustain = 0.7f,
                                   .release = last ? 0.35f : 0.06f})
                        .withVibrato(last ? 5.f : 0.f, 0.25f)
                        .through(FilterMode::LowPass, 2200.f, last ? 600.f : 1400.f);
        // Short notes last 0.2 + 0.06 = 0.26 s, exactly this spacing, so they meet without
        // overlap. Changing the gate, release or spacing alone opens a gap or blurs the steps.
        double at = 0.26 * static_cast<double>(i);
        out.mix(note.render(), at, 0.6f);
        // The copy inherits the voice's envelope, so both layers start and fade together.
        Tone under = note;
        under.wave = Waveform::Triangle;
        out.mix(under.transposed(0.5f).render(), at, 0.5f);
    }
    return out;
}

Signal jumpSound() {
    // The rise takes 0.14 s and the gate only 0.1 s, so the pitch is still climbing when the
    // release begins.
    return Tone(Waveform::Square, 250.f)
        .gliding(640.f, 0.14f)
        .heldFor(0.1f)
        .shapedBy({.attack = 0.004f, .decay = 0.08f, .sustain = 0.5f, .release = 0.07f})
        .through(FilterMode::LowPass, 2500.f, 2500.f)
        .render();
}

Signal jumpPadBoing() {
    Tone spring =
        Tone(Waveform::Sine, 160.f)
            .gliding(900.f, 0.3f)
            .heldFor(0.28f)
            .shapedBy({.attack = 0.003f, .decay = 0.2f, .sustain = 0.5f, .release = 0.14f})
            .withVibrato(16.f, 1.2f);
    Signal out = spring.render();
    // Copied from the Tone, not from the rendered signal, so the octave above follows the same
    // envelope and wobble as the main voice.
    Tone overtone = spring;
    overtone.wave = Waveform::Triangle;
    out.mix(overtone.transposed(2.f).render(), 0.0, 0.3f);
    return out;
}

Signal rollWhoosh() {
    // The slow attack makes the sound swell instead of strike. Attack and decay add up to the 0.2
    // s gate, so the release starts right at the sustain level; both layers share this envelope
    // and the gate to move as one.
    Envelope swell{.attack = 0.05f, .decay = 0.15f, .sustain = 0.4f, .release = 0.12f};
    Signal out = noiseSweep(FilterMode::LowPass, 1400.f, 220.f, 1.4f, swell, 0.2f, 0x7011u);
    out.mix(Tone(Waveform::Sine, 90.f).gliding(60.f).heldFor(0.2f).shapedBy(swell).render(), 0.0,
            0.4f);
    return out;
}

Signal laneSwipe() {
    // Attack and decay fill the 0.12 s gate exactly, and the release then brings the total to 0.2
    // s.
    Envelope swell{.attack = 0.06f, .decay = 0.06f, .sustain = 0.3f, .release = 0.08f};
    return noiseSweep(FilterMode::BandPass, 700.f, 3800.f, 1.6f, swell, 0.12f, 0x5a1bu);
}

Signal shurikenThrow() {
    // A bright whizz that flutters as the star spins away.
    Envelope fly{.attack = 0.01f, .decay = 0.25f, .sustain = 0.f, .release = 0.08f};
    // Spelled out instead of calling noiseSweep(), which has no tremolo.
    Signal out = Tone(Waveform::Noise)
                     .heldFor(0.25f)
                     .shapedBy(fly)
                     .withTremolo(28.f, 0.7f)
                     .through(FilterMode::BandPass, 3000.f, 6500.f, 3.f)
                     .seeded(0x5b1u)
                     .render();
    // Uses the noise's tremolo rate and starts with it, so the two layers flutter in step.
    Signal ring = Tone(Waveform::Sine, 2300.f)
                      .gliding(3200.f)
                      .heldFor(0.2f)
                      .shapedBy(fly)
                      .withTremolo(28.f, 0.8f)
                      .render();
    out.mix(ring, 0.0, 0.35f);
    return out;
}

Signal coinPickUp() {
    // Two quick square notes a fourth apart (B5, E6), the second ringing out.
    Signal out = Tone(Waveform::Square, midiToHz(83.f))
                     .heldFor(0.06f)
                     .shapedBy({.attack = 0.002f, .decay = 0.2f, .sustain = 0.4f, .release = 0.01f})
                     .through(FilterMode::LowPass, 6000.f, 6000.f)
                     .render();
    Signal second =
        Tone(Waveform::Square, midiToHz(88.f))
            .heldFor(0.08f)
            .shapedBy({.attack = 0.002f, .decay = 0.2f, .sustain = 0.4f, .release = 0.22f})
            .through(FilterMode::LowPass, 6000.f, 6000.f)
            .render();
    // The first note lasts 0.07 s, so the second enters during its final 5 ms and leaves no gap.
    out.mix(second, 0.065);
    return out;
}

Signal crashThud() {
    // A body slamming into wood and metal: a deep falling thump, a crunch of noise, and a
    // dull clang that rings a little after.
    Signal out = Tone(Waveform::Sine, 95.f)
                     .gliding(38.f)
                     .heldFor(0.12f)
                     .shapedBy(struck(0.22f, 0.08f))
                     .render();
    out.mix(noiseSweep(FilterMode::LowPass, 3200.f, 300.f, 0.9f, struck(0.16f, 0.06f), 0.12f,
                       0xc7a54u),
            0.0, 0.8f);
    // The 10 ms delay lets the thump land first. The short gate ends early in the long decay, so
    // the release starts from about 0.88.
    out.mix(Tone(Waveform::Triangle, 310.f)
                .gliding(290.f)
                .heldFor(0.02f)
                .shapedBy(struck(0.3f, 0.1f))
                .through(FilterMode::LowPass, 1800.f, 900.f)
                .render(),
            0.01, 0.35f);
    return out;
}

}  // namespace dl::sounds
