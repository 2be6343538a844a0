/*
 * Builds sounds that repeat without a seam. Steady tones use frequencies that fit the loop
 * exactly, noise is rendered too long and folded back by foldIntoLoop(), and the layers are then
 * placed in stereo with mixWrapped(). The jet pack's stereo length is taken from the hum, so hum
 * and rumble must both come out at kJetLoopSeconds.
 */
#include "scenes/sounds/Loops.h"

#include <cmath>
#include <numbers>

#include "scenes/sounds/Tone.h"

namespace dl::sounds {
namespace {

// Holds 220 cycles of the 110 Hz hum, 110 of the 55 Hz one and 8 flutters. A new length or pitch
// must keep these whole, or the loop will click.
constexpr double kJetLoopSeconds = 2.0;

// Every periodic part of the jet loop completes whole cycles in the loop, so only the noise
// needs folding. The first pass only settles the filter; the second is kept.
Signal jetHum() {
    Signal out(2.0 * kJetLoopSeconds);
    Oscillator hum(Waveform::Saw);
    Oscillator sub(Waveform::Sine);
    Filter warm(FilterMode::LowPass, 1.f);
    warm.setCutoff(320.f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / Signal::kRate;
        // Swings between 0.5 and 1, so the hum never drops out.
        float flutter =
            0.75f + 0.25f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 4.0 * t));
        out[i] = (0.6f * warm.process(hum.next(110.f)) + 0.5f * sub.next(55.f)) * flutter;
    }
    auto& samples = out.samples();
    samples.erase(samples.begin(),
                  samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2));
    return out;
}

Signal jetRumble(std::uint32_t seed) {
    constexpr double kOverlap = 0.25;
    Signal out(kJetLoopSeconds + kOverlap);
    Oscillator noise(Waveform::Noise, seed);
    Filter rumble(FilterMode::LowPass, 0.9f);
    rumble.setCutoff(650.f);
    Filter hiss(FilterMode::BandPass, 0.7f);
    hiss.setCutoff(2500.f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float n = noise.next(0.f);
        out[i] = rumble.process(n) * 1.4f + hiss.process(n) * 0.12f;
    }
    foldIntoLoop(out, kJetLoopSeconds, kOverlap);
    return out;
}

Signal tick(float hz) {
    Tone click =
        Tone(Waveform::Sine, hz)
            .gliding(hz * 0.98f)
            .heldFor(0.003f)
            .shapedBy({.attack = 0.001f, .decay = 0.025f, .sustain = 0.f, .release = 0.015f});
    Signal out = click.render();
    out.mix(click.transposed(2.f).render(), 0.0, 0.3f);
    return out;
}

}  // namespace

void foldIntoLoop(Signal& layer, double loopSeconds, double overlap) {
    auto loop = static_cast<std::size_t>(std::llround(loopSeconds * Signal::kRate));
    auto fade = static_cast<std::size_t>(std::llround(overlap * Signal::kRate));
    // Pads a short layer with silence, so that reading layer[loop + i] below stays in bounds.
    if (layer.size() < loop + fade) layer.samples().resize(loop + fade, 0.f);
    for (std::size_t i = 0; i < fade; ++i) {
        // The squares of the two gains add up to 1, which keeps the power even. At i = 0 nearly
        // all the sound comes from layer[loop], the sample that followed the last one kept, so the
        // jump back to the start continues the noise.
        double x = (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
        auto in = static_cast<float>(std::sin(0.5 * std::numbers::pi * x));
        auto out = static_cast<float>(std::cos(0.5 * std::numbers::pi * x));
        layer[i] = layer[i] * in + layer[loop + i] * out;
    }
    layer.samples().resize(loop);
}

Stereo jetPackLoop() {
    const Signal hum = jetHum();
    Stereo out = Stereo::ofLength(hum);
    out.mixWrapped(hum, 0.f);
    out.mixWrapped(jetRumble(0x1e7u), -1.f);
    // Needs a different seed from the left side; equal noise on both would be heard in the middle.
    out.mixWrapped(jetRumble(0x5eedu), 1.f);
    return out;
}

Stereo countingTicks() {
    // The silent signal serves only to give the length. The tock sits at 0.1 s, halfway, so the
    // spacing stays even across the repeat.
    Stereo out = Stereo::ofLength(Signal(0.2));
    out.mixWrapped(tick(2600.f), -0.3f, 0.0);
    out.mixWrapped(tick(2100.f), 0.3f, 0.1, 0.8f);
    return out;
}

}  // namespace dl::sounds
