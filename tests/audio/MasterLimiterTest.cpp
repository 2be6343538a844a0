/*
 * Feeds sine tones through the limiter and checks the samples it writes back along with the
 * reduction it reports. Buffers hold interleaved stereo, left then right, and are processed in
 * place, so a test that needs the input keeps a copy. The cases cover sound below the ceiling,
 * sound far above it, and recovery once a loud passage is over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/audio/MasterLimiter.h"

namespace {

constexpr int kRate = 44100;

// Stereo frames of a sine at `level` (of full scale) on the left and half of it on the right.
std::vector<std::int16_t> tone(float level, int frames) {
    std::vector<std::int16_t> out;
    for (int i = 0; i < frames; ++i) {
        const double v = level * 32767.0 * std::sin(2.0 * std::numbers::pi * 440.0 * i / kRate);
        out.push_back(static_cast<std::int16_t>(std::lround(v)));
        out.push_back(static_cast<std::int16_t>(std::lround(v / 2.0)));
    }
    return out;
}

float peakOf(const std::vector<std::int16_t>& s, std::size_t from = 0) {
    float p = 0.f;
    // Dividing by 32768 maps the lowest sample, -32768, to exactly 1. `from` counts single
    // samples, not stereo frames.
    for (std::size_t i = from; i < s.size(); ++i) p = std::max(p, std::abs(float(s[i])) / 32768.f);
    return p;
}

TEST(MasterLimiter, QuietSoundIsLiftedByThePlainGain) {
    dl::MasterLimiter limiter(4.f, kRate);
    // A level of 0.05 times the gain of 4 peaks at 0.2, low enough that no reduction is expected.
    std::vector<std::int16_t> s = tone(0.05f, 4410), original = s;
    limiter.process(s, 2);
    for (std::size_t i = 0; i < s.size(); ++i) EXPECT_NEAR(s[i], original[i] * 4, 1) << i;
    EXPECT_EQ(limiter.reduction(), 1.f);
}

TEST(MasterLimiter, LoudSoundNeverPassesTheCeilingAndKeepsItsBalance) {
    dl::MasterLimiter limiter(4.f, kRate);
    std::vector<std::int16_t> s = tone(0.9f, 8820);
    limiter.process(s, 2);
    // Converts decibels to amplitude; -6 dB, for example, would be about 0.5.
    const float ceiling = std::pow(10.f, dl::MasterLimiter::kCeilingDb / 20.f);
    EXPECT_LE(peakOf(s), ceiling + 1.f / 32768.f);
    EXPECT_GT(peakOf(s), ceiling * 0.95f) << "held at the ceiling, not far below it";
    // Linked channels: the right side stays half the left, frame by frame.
    for (std::size_t i = 0; i + 1 < s.size(); i += 2)
        EXPECT_NEAR(s[i + 1], s[i] / 2.0, 2.0) << i;
}

TEST(MasterLimiter, TheGainComesBackAfterAPeak) {
    dl::MasterLimiter limiter(2.f, kRate, 0.05f);
    // 441 frames are 10 ms. The gain of 2 asks for 1.8 times full scale, so even a ceiling of 1.0
    // needs a reduction to about 0.56, which is under the 0.6 checked below.
    std::vector<std::int16_t> loud = tone(0.9f, 441);
    limiter.process(loud, 2);
    EXPECT_LT(limiter.reduction(), 0.6f);
    std::vector<std::int16_t> quiet = tone(0.05f, kRate / 2);
    limiter.process(quiet, 2);
    EXPECT_GT(limiter.reduction(), 0.99f);
}

}  // namespace
