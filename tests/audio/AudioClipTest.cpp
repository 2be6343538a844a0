/*
 * Checks how a clip turns raw samples into channels, whole frames, seconds and a peak, and how
 * silence gets its length.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"

namespace {

TEST(AudioClipTest, LengthCountsWholeFramesOfEitherFormat) {
    // The 88201 floats make 44100 stereo pairs with one sample left over, which is not counted;
    // 44100 frames last 1.0 s.
    auto stereo = dl::AudioClip::fromFloat("s", 2, std::vector<float>(44100 * 2 + 1, 0.25f));
    EXPECT_EQ(stereo->channels(), 2);
    EXPECT_EQ(stereo->frameCount(), 44100u);
    EXPECT_DOUBLE_EQ(stereo->length(), 1.0);
    EXPECT_EQ(stereo->format(), dl::AudioClip::Format::Float32);
    EXPECT_FLOAT_EQ(stereo->sample(10, 1), 0.25f);

    auto mono = dl::AudioClip::fromInt16("m", 5, {-32768, 16384});  // odd channel count: mono
    EXPECT_EQ(mono->channels(), 1);
    EXPECT_EQ(mono->frameCount(), 2u);
    // 16-bit values read as value / 32768, so 16384 gives 0.5 and -32768 a peak of 1.
    EXPECT_FLOAT_EQ(mono->sample(1, 0), 0.5f);
    EXPECT_FLOAT_EQ(mono->peak(), 1.f);
    EXPECT_FLOAT_EQ(mono->sample(2, 0), 0.f);  // past the end reads silence
    EXPECT_TRUE(mono->floatSamples().empty());
}

TEST(AudioClipTest, SilenceHasTheAskedLength) {
    EXPECT_DOUBLE_EQ(dl::AudioClip::silence("q", 0.25)->length(), 0.25);
    EXPECT_EQ(dl::AudioClip::silence("q", -1.0)->frameCount(), 0u);
    EXPECT_FLOAT_EQ(dl::AudioClip::silence("q", 1.0, 2)->peak(), 0.f);
}

}  // namespace
