/*
 * Checks the table of synthesised game clips as a whole: which names it holds, how long and how
 * loud the clips are, how they begin and end, and how wide they sound. Most tests walk the one
 * shared table and use isLoop to choose between the rules for loops and those for one-shot
 * effects. The determinism test alone builds a second table and compares it with the shared one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "scenes/sounds/GameClips.h"

namespace {

using dl::sounds::makeGameClips;

const dl::sounds::ClipTable& clips() { return dl::sounds::gameClips(); }

// Clips named here are held to the loop rules below: a smooth join and two channels. A new looping
// clip has to be added, or it will be tested as a mono effect that starts and ends in silence.
bool isLoop(const std::string& name) {
    using namespace dl::sounds;
    return name == kMusicClip || name == kJetPackClip || name == kCountingClip;
}

TEST(GameClipsTest, EveryEffectAndDedicatedClipExists) {
    for (const std::string& name : dl::sounds::effectNames())
        EXPECT_TRUE(clips().contains(name)) << name;
    for (std::string_view name : {dl::sounds::kCoinClip, dl::sounds::kMusicClip,
                                  dl::sounds::kJetPackClip, dl::sounds::kCountingClip})
        EXPECT_TRUE(clips().contains(name)) << name;
    for (const auto& [name, clip] : clips()) {
        // The key in the table and the name stored in the clip must agree.
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->sampleRate(), 44100);
    }
}

struct LengthRange {
    std::string_view name;
    double min, max;
};

TEST(GameClipsTest, LengthsSuitTheirUse) {
    for (const LengthRange& r :
         {LengthRange{"Click", 0.02, 0.12}, LengthRange{"swipe", 0.1, 0.4},
          LengthRange{"Jump", 0.1, 0.4}, LengthRange{"Coin", 0.15, 0.5},
          LengthRange{"GameOver", 0.8, 2.5}, LengthRange{dl::sounds::kMusicClip, 8.0, 16.0}}) {
        double length = clips().at(std::string(r.name))->length();
        EXPECT_GE(length, r.min) << r.name;
        EXPECT_LE(length, r.max) << r.name;
    }
}

// The biggest jump between neighbouring samples across a boundary.
float stepAt(const dl::AudioClip& clip, std::size_t before, std::size_t after) {
    return std::abs(clip.sample(after, 0) - clip.sample(before, 0));
}

TEST(GameClipsTest, OneShotsStartAndEndAtSilenceAndLoopsJoinSmoothly) {
    for (const auto& [name, clip] : clips()) {
        std::size_t last = clip->frameCount() - 1;
        if (isLoop(name)) {
            // Across the loop point the signal moves no more than it does inside the loop.
            float largestInside = 0.f;
            // Starts at 1 because each step looks back one frame. The result is the yardstick for
            // the join, so a noisy loop is allowed a larger jump there than a smooth one.
            for (std::size_t i = 1; i < clip->frameCount(); ++i)
                largestInside = std::max(largestInside, stepAt(*clip, i - 1, i));
            // Playback goes from the last frame straight to frame 0, so this is the step heard at
            // each repeat. Only the left channel is measured.
            EXPECT_LE(stepAt(*clip, last, 0), largestInside) << name;
        } else {
            EXPECT_LT(std::abs(clip->sample(0, 0)), 1e-3f) << name;
            EXPECT_LT(std::abs(clip->sample(last, 0)), 1e-3f) << name;
        }
    }
}

TEST(GameClipsTest, MusicLoopAndEffectsTogetherStayBelowFullScale) {
    // The loudest moment a run can make: music and jet pack (at its 0.5 volume) under the two
    // general effect sources and the coin, all struck at the same instant.
    const auto& c = clips();
    // Each layer is a clip with the volume it plays at. The raw pointers stay valid because the
    // shared table keeps the clips.
    std::vector<std::pair<const dl::AudioClip*, float>> layers{
        {c.at(std::string(dl::sounds::kMusicClip)).get(), 1.f},
        {c.at(std::string(dl::sounds::kJetPackClip)).get(), 0.5f},
        {c.at("Pot").get(), 1.f},
        {c.at("PickUp").get(), 1.f},
        {c.at(std::string(dl::sounds::kCoinClip)).get(), 1.f}};
    float peak = 0.f;
    // Covers the first second, where layers struck together overlap. Signed samples are summed
    // before taking the absolute value, so opposite signs may cancel as they do in a real mix.
    for (std::size_t f = 0; f < 44100; ++f) {
        float sum = 0.f;
        for (const auto& [clip, volume] : layers) sum += clip->sample(f, 0) * volume;
        peak = std::max(peak, std::abs(sum));
    }
    EXPECT_LT(peak, 1.f);
    for (const auto& [name, clip] : c) EXPECT_LE(clip->peak(), 0.5f) << name;
}

TEST(GameClipsTest, MusicAndLoopsAreWideAndEffectsSitInTheMiddle) {
    for (const auto& [name, clip] : clips()) {
        if (!isLoop(name)) {
            EXPECT_EQ(clip->channels(), 1) << name;
            continue;
        }
        ASSERT_EQ(clip->channels(), 2) << name;
        double sides = 0.0, middle = 0.0;
        for (std::size_t f = 0; f < clip->frameCount(); ++f) {
            const float l = clip->sample(f, 0), r = clip->sample(f, 1);
            // The difference of the channels measures width and their sum measures the middle.
            // With l = 0.5 and r = 0.4 the terms are 0.01 and 0.81, a ratio of about 0.012, which
            // passes both limits. Two identical channels give 0 and fail the first.
            sides += double(l - r) * (l - r);
            middle += double(l + r) * (l + r);
        }
        EXPECT_GT(sides, middle * 0.002) << name << " has some width";
        EXPECT_LT(sides, middle) << name << " still has a middle";
    }
}

TEST(GameClipsTest, SynthesisIsDeterministic) {
    auto again = makeGameClips();
    for (const auto& [name, clip] : clips()) {
        const auto& other = *again.at(name);
        // The sizes must match before the samples are compared, because this form of std::equal
        // takes the length from the first range only.
        ASSERT_EQ(other.frameCount(), clip->frameCount()) << name;
        EXPECT_TRUE(std::equal(clip->floatSamples().begin(), clip->floatSamples().end(),
                               other.floatSamples().begin()))
            << name;
    }
}

}  // namespace
