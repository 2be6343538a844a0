/*
 * Tests the building blocks of the sound synthesis one by one: envelope, oscillator, filter, step
 * sequencer, loop folding and tone. Pitch is measured by counting upward zero crossings, and
 * filtering by comparing RMS levels, so the checks depend on what the signal does and not on exact
 * sample values. The sequencer and loop tests use signals whose samples reveal where they ended
 * up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "scenes/sounds/Envelope.h"
#include "scenes/sounds/Filter.h"
#include "scenes/sounds/Loops.h"
#include "scenes/sounds/Oscillator.h"
#include "scenes/sounds/StepSequencer.h"
#include "scenes/sounds/Tone.h"

namespace {

using namespace dl::sounds;

TEST(EnvelopeTest, RisesDecaysHoldsAndReleasesToSilence) {
    Envelope e{.attack = 0.01f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
    struct Case {
        float t, level;
    };
    // The note is held for 0.5 s. Halfway through the attack (0.005 s) the level is 0.5, it peaks
    // at 0.01 s, and reaches the sustain level at 0.01 + 0.1 = 0.11 s. The release ends at 0.5 +
    // 0.2 = 0.7 s, and times before the note are silent.
    for (const Case& c : {Case{0.f, 0.f}, Case{0.005f, 0.5f}, Case{0.01f, 1.f}, Case{0.11f, 0.5f},
                          Case{0.4f, 0.5f}, Case{0.7f, 0.f}, Case{-1.f, 0.f}})
        EXPECT_NEAR(e.level(c.t, 0.5f), c.level, 1e-4f) << c.t;
    // Let go during the attack: the release starts from where the level had got to.
    EXPECT_LT(e.level(0.006f, 0.005f), 0.5f);
    // The length is the hold plus the release, 0.5 + 0.2.
    EXPECT_FLOAT_EQ(e.length(0.5f), 0.7f);
}

// Frequency from upward zero crossings over one second.
float measuredHz(Waveform wave, float hz) {
    Oscillator osc(wave);
    int crossings = 0;
    float previous = osc.next(hz);
    for (int i = 1; i < Signal::kRate; ++i) {
        float s = osc.next(hz);
        // A period has one upward crossing, so over one second the count equals the frequency.
        // Taking zero as part of the positive side counts a sample of exactly 0 once.
        if (previous < 0.f && s >= 0.f) ++crossings;
        previous = s;
    }
    return static_cast<float>(crossings);
}

TEST(OscillatorTest, EveryPeriodicWaveformHoldsItsPitchAndStaysInRange) {
    for (Waveform wave : {Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Triangle}) {
        // A crossing may be lost or gained at either end of the second, hence the tolerance of 2.
        EXPECT_NEAR(measuredHz(wave, 440.f), 440.f, 2.f) << static_cast<int>(wave);
        Oscillator osc(wave);
        // The limit above 1 leaves room for some overshoot at the edges of a waveform.
        for (int i = 0; i < 10000; ++i) EXPECT_LE(std::abs(osc.next(3000.f)), 1.3f);
    }
}

TEST(OscillatorTest, NarrowPulsesCarryNoOffsetAndNoiseIsCentred) {
    for (Waveform wave : {Waveform::Square, Waveform::Noise}) {
        Oscillator osc(wave);
        // A plain pulse that is at +1 for 20% of the period and at -1 for the rest averages -0.6,
        // so the mean near 0 checked below requires that offset to be removed.
        osc.setPulseWidth(0.2f);
        double sum = 0.0;
        // One second at 100 Hz holds 100 whole periods, so no partial period shifts the average.
        for (int i = 0; i < Signal::kRate; ++i) sum += osc.next(100.f);
        EXPECT_NEAR(sum / Signal::kRate, 0.0, 0.01) << static_cast<int>(wave);
    }
}

// RMS level of a unit sine after the filter, leaving out the start, where the filter is still
// settling.
float rmsThrough(FilterMode mode, float cutoff, float toneHz) {
    Filter filter(mode);
    filter.setCutoff(cutoff);
    Oscillator sine(Waveform::Sine);
    double sum = 0.0;
    for (int i = 0; i < Signal::kRate; ++i) {
        float s = filter.process(sine.next(toneHz));
        if (i > 4410) sum += s * s;  // past the settling
    }
    // Samples 0 to 4410 were skipped, which is 4411 of them, so the mean divides by the number
    // actually summed.
    return static_cast<float>(std::sqrt(sum / (Signal::kRate - 4411)));
}

TEST(FilterTest, PassesItsBandAndCutsTheRest) {
    const float sineRms = std::sqrt(0.5f);
    struct Case {
        FilterMode mode;
        float toneHz;
        bool passes;
    };
    for (const Case& c :
         {Case{FilterMode::LowPass, 100.f, true}, Case{FilterMode::LowPass, 10000.f, false},
          Case{FilterMode::HighPass, 10000.f, true}, Case{FilterMode::HighPass, 100.f, false},
          Case{FilterMode::BandPass, 1000.f, true}, Case{FilterMode::BandPass, 12000.f, false},
          Case{FilterMode::Off, 12000.f, true}}) {
        // Every case uses a 1000 Hz cutoff. Dividing by the RMS of the bare sine makes 1 mean
        // unchanged; the tones that must be cut lie at least a factor of ten from the cutoff.
        float ratio = rmsThrough(c.mode, 1000.f, c.toneHz) / sineRms;
        if (c.passes)
            EXPECT_GT(ratio, 0.7f) << static_cast<int>(c.mode) << " " << c.toneHz;
        else
            EXPECT_LT(ratio, 0.1f) << static_cast<int>(c.mode) << " " << c.toneHz;
    }
}

TEST(StepSequencerTest, NotesRingingPastTheEndWrapToTheStart) {
    StepSequencer sequencer(120.f, 4, 8);  // eight 0.125 s steps: a 1 s loop
    Signal loop = sequencer.emptyLoop();
    ASSERT_EQ(loop.size(), static_cast<std::size_t>(Signal::kRate));
    // An instrument that ignores pitch and holds a flat level equal to the velocity, so a sample
    // in the loop shows directly whether the note covers it.
    auto held = [](float, float seconds, float velocity) {
        Signal s(seconds);
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = velocity;
        return s;
    };
    sequencer.addPart(loop, {{7, 2, 60, 0.5f}}, held, 1.f);  // starts on the last step, lasts two
    EXPECT_FLOAT_EQ(loop[0], 0.5f);                          // its second step is the loop's first
    // The wrapped part ends one eighth of a second into the loop. The 10 extra samples keep the
    // check clear of rounding at that edge.
    EXPECT_FLOAT_EQ(loop[Signal::kRate / 8 + 10], 0.f);
    EXPECT_FLOAT_EQ(loop[Signal::kRate - 1], 0.5f);
}

TEST(LoopTest, FoldingKeepsTheLengthAndJoinsTheEndToTheStart) {
    Signal layer(1.25);
    Oscillator noise(Waveform::Noise);
    // In noise neighbouring samples differ, so a fold that is off by even one sample would show
    // up.
    for (std::size_t i = 0; i < layer.size(); ++i) layer[i] = noise.next(0.f);
    Signal original = layer;
    // Folds in place: the 0.25 s beyond the one-second loop is blended into the start, and the
    // layer is cut to one second.
    foldIntoLoop(layer, 1.0, 0.25);
    ASSERT_EQ(layer.size(), static_cast<std::size_t>(Signal::kRate));
    // Just after the loop point the sound is what followed the end before the fold.
    EXPECT_NEAR(layer[0], original[Signal::kRate], 1e-3f);
    // At 44100 samples a second the fold spans 11025 samples, so this is its last one, where the
    // layer's own start has taken over completely.
    EXPECT_NEAR(layer[11024], original[11024], 1e-3f);
}

TEST(ToneTest, GlideEndsOnItsTargetPitch) {
    Signal s = Tone(Waveform::Sine, 200.f).gliding(800.f, 0.1f).heldFor(0.6f).render();
    int crossings = 0;
    // The glide lasts 0.1 s and the tone is held for 0.6 s, so the window from 0.25 to 0.5 s lies
    // on the steady target pitch: 800 Hz for a quarter second makes 200 crossings.
    std::size_t from = Signal::kRate / 4;  // a quarter second of the held 800 Hz
    for (std::size_t i = from + 1; i < from + Signal::kRate / 4; ++i)
        if (s[i - 1] < 0.f && s[i] >= 0.f) ++crossings;
    EXPECT_NEAR(crossings, 200, 2);
}

}  // namespace
