/*
 * Writes the tune as lists of steps, one function per part, and has a StepSequencer play each list
 * through its instrument into a mono loop. Parts that share a place in the stereo picture share a
 * loop; the loops are then panned into the result. Step positions count from the start of the
 * tune, not of the bar, and pitches are MIDI note numbers.
 */
#include "scenes/sounds/Music.h"

#include <array>
#include <vector>

#include "scenes/sounds/Instruments.h"

namespace dl::sounds {
namespace {

// Four steps to a beat, so at 125 beats a minute a step is 0.12 s and the 128 steps last 15.36 s.
constexpr int kStepsPerBar = 16;
constexpr int kBars = 8;
constexpr int kSteps = kStepsPerBar * kBars;

struct Chord {
    int root;                  // bass note
    std::array<int, 3> tones;  // arpeggio notes
};
// Am, F, C, G, twice.
constexpr std::array<Chord, 4> kChords{
    {{45, {69, 72, 76}}, {41, {69, 72, 77}}, {48, {67, 72, 76}}, {43, {67, 71, 74}}}};

// Bars 4 to 7 reuse the chords of 0 to 3. The bar must not be negative, as the cast would turn it
// into a huge index.
const Chord& chordOfBar(int bar) {
    return kChords[static_cast<std::size_t>(bar % 4)];
}

std::vector<Step> kicks() {
    std::vector<Step> part;
    // A step holds position, length, note and velocity. The drum parts pass note 0 because their
    // instruments ignore pitch.
    for (int s = 0; s < kSteps; s += 4) part.push_back({s, 1, 0, 1.f});
    part.push_back({kSteps - 2, 1, 0, 0.7f});  // a pickup into the loop's first beat
    return part;
}

std::vector<Step> snares() {
    std::vector<Step> part;
    // Starts at step 4 and repeats every 8, which lands on the second and fourth beats of each
    // bar.
    for (int s = 4; s < kSteps; s += 8) part.push_back({s, 1, 0, 1.f});
    return part;
}

std::vector<Step> hats() {
    std::vector<Step> part;
    // Steps with remainder 2 fall between the beats and are the loud ones.
    for (int s = 0; s < kSteps; s += 2) part.push_back({s, 1, 0, s % 4 == 2 ? 1.f : 0.45f});
    return part;
}

std::vector<Step> bassLine() {
    // Eighth notes on the root, jumping up an octave on the off-beats of the second half.
    constexpr std::array<int, 8> kOctave{0, 0, 12, 0, 0, 12, 0, 12};
    std::vector<Step> part;
    // For bar 1 and i = 2 this gives step 20, note 41 + 12 = 53, at full velocity.
    for (int bar = 0; bar < kBars; ++bar)
        for (int i = 0; i < 8; ++i)
            part.push_back({bar * kStepsPerBar + i * 2, 2,
                            chordOfBar(bar).root + kOctave[static_cast<std::size_t>(i)],
                            i % 2 == 0 ? 1.f : 0.8f});
    return part;
}

std::vector<Step> arpeggio() {
    constexpr std::array<int, 4> kOrder{0, 1, 2, 1};
    std::vector<Step> part;
    // Runs up and back through the chord, one note a step: 69, 72, 76, 72 in the first bar.
    for (int s = 0; s < kSteps; ++s) {
        const Chord& chord = chordOfBar(s / kStepsPerBar);
        int tone = chord.tones[static_cast<std::size_t>(kOrder[static_cast<std::size_t>(s % 4)])];
        part.push_back({s, 1, tone, s % 4 == 0 ? 1.f : 0.7f});
    }
    return part;
}

// {step in bar, length, note} per bar.
using Phrase = std::vector<std::array<int, 3>>;

std::vector<Step> melody() {
    // Within a bar each note starts where the one before ends. The fourth bar stops at step 14,
    // leaving a short rest before the tune's second half.
    const std::array<Phrase, kBars> bars{{
        {{0, 2, 76}, {2, 2, 76}, {4, 2, 72}, {6, 2, 74}, {8, 4, 76}, {12, 2, 72}, {14, 2, 69}},
        {{0, 2, 72}, {2, 2, 74}, {4, 4, 77}, {8, 2, 76}, {10, 2, 74}, {12, 4, 72}},
        {{0, 2, 79}, {2, 2, 79}, {4, 2, 76}, {6, 2, 79}, {8, 4, 81}, {12, 2, 79}, {14, 2, 76}},
        {{0, 4, 74}, {4, 2, 71}, {6, 2, 74}, {8, 6, 79}},
        {{0, 2, 76}, {2, 2, 76}, {4, 2, 72}, {6, 2, 74}, {8, 4, 76}, {12, 2, 72}, {14, 2, 69}},
        {{0, 2, 72}, {2, 2, 74}, {4, 2, 77}, {6, 2, 81}, {8, 4, 79}, {12, 2, 77}, {14, 2, 76}},
        {{0, 2, 76}, {2, 2, 72}, {4, 2, 76}, {6, 2, 79}, {8, 4, 84}, {12, 2, 83}, {14, 2, 79}},
        {{0, 4, 81}, {4, 4, 79}, {8, 4, 74}, {12, 4, 71}},
    }};
    std::vector<Step> part;
    for (int bar = 0; bar < kBars; ++bar)
        for (const auto& [at, length, note] : bars[static_cast<std::size_t>(bar)])
            part.push_back({bar * kStepsPerBar + at, length, note, 1.f});
    return part;
}

}  // namespace

Stereo backgroundTune() {
    StepSequencer sequencer(125.f, 4, kSteps);
    Signal middle = sequencer.emptyLoop();
    sequencer.addPart(middle, kicks(), kick, 0.9f);
    sequencer.addPart(middle, snares(), snare, 0.45f);
    sequencer.addPart(middle, bassLine(), bass, 0.5f);
    sequencer.addPart(middle, melody(), lead, 0.28f);
    // Kept apart from the middle because panning applies to a whole signal.
    Signal hatPart = sequencer.emptyLoop();
    sequencer.addPart(hatPart, hats(), hiHat, 0.18f);
    Signal arp = sequencer.emptyLoop();
    sequencer.addPart(arp, arpeggio(), pluck, 1.f);

    Stereo tune = Stereo::ofLength(middle);
    tune.mixWrapped(middle, 0.f);
    tune.mixWrapped(hatPart, 0.45f);
    // The arpeggio and its dotted-eighth echo, mixed round the loop like everything else.
    tune.mixWrapped(arp, -0.55f, 0.0, 0.13f);
    // Three steps make the echo 0.36 s late. It reuses the rendered arpeggio, and the wrap carries
    // the tail past the end back to the start.
    tune.mixWrapped(arp, 0.6f, sequencer.stepSeconds() * 3.0, 0.13f * 0.35f);
    return tune;
}

}  // namespace dl::sounds
