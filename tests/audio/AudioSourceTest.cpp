/*
 * Drives audio sources frame by frame and checks two views of the same sound: what the source
 * reports and which voices the device holds. Most tests make a source, start a main clip or
 * one-shots, advance the engine and then compare both sides. Time moves only through the engine's
 * frames of 1/60 s, so the frame counts decide which clips have ended. The last test runs without
 * an audio subsystem, where only the source's own state can be checked.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/audio/AudioFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using AudioSourceTest = AudioFixture;

TEST_F(AudioSourceTest, OneShotsOverlapOnOneSourceAndEachEndsByItsOwnLength) {
    auto& source = makeSource();
    source.playOneShot(clip("long", 1.0));
    // "short" starts here, at 0.25 s, so its 0.5 s run out at 0.75 s, while "long" ends at 1.0 s.
    engine.runFrames(15);  // 0.25 s
    source.playOneShot(clip("short", 0.5));
    EXPECT_EQ(source.soundingCount(), 2);
    EXPECT_EQ(device->voices().size(), 2u);

    engine.runFrames(25);  // 0.67 s: both still sound
    EXPECT_EQ(source.soundingCount(), 2);
    engine.runFrames(10);  // 0.83 s: "short" ended at 0.75 s
    EXPECT_EQ(source.soundingCount(), 1);
    EXPECT_EQ(device->countPlaying("long"), 1);
    EXPECT_EQ(device->countPlaying("short"), 0);
    engine.runFrames(15);  // 1.08 s
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(device->voices().empty());
    // Counts starts rather than live voices: it stays at 2 after both have ended, so neither shot
    // was started twice.
    EXPECT_EQ(device->startedCount(), 2u);
}

// One row of the table below: after `frames` frames at `timeScale`, a clip of `clipSeconds` must
// be `playing` or not.
struct LengthCase {
    const char* what;
    double clipSeconds;
    int frames;
    float timeScale;
    bool playing;
};

class IsPlayingByLength : public AudioFixture, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(IsPlayingByLength, FollowsTheClipLengthOnTheUnscaledClock) {
    const LengthCase& c = GetParam();
    dl::Time::setTimeScale(c.timeScale);
    auto& source = makeSource();
    source.setClip(clip("clip", c.clipSeconds));
    source.play();
    engine.runFrames(c.frames);
    EXPECT_EQ(source.isPlaying(), c.playing);
    EXPECT_EQ(device->countPlaying("clip"), c.playing ? 1 : 0);
}

// Each length is tested one frame to either side of its end, not on it, where rounding could
// decide: 0.5 s is 30 frames, so 29 still plays and 31 does not. The scaled rows show that game
// time is not used: at half speed 121 frames are 2.02 s of real time but only 1.01 s of game time,
// and the 2 s clip has ended. The empty clip must be over before any frame runs.
INSTANTIATE_TEST_SUITE_P(Cases, IsPlayingByLength,
                         ::testing::Values(LengthCase{"HalfSecondJustBefore", 0.5, 29, 1.f, true},
                                           LengthCase{"HalfSecondJustAfter", 0.5, 31, 1.f, false},
                                           LengthCase{"PausedJustBefore", 0.5, 29, 0.f, true},
                                           LengthCase{"PausedJustAfter", 0.5, 31, 0.f, false},
                                           LengthCase{"HalfSpeedJustBefore", 2.0, 119, 0.5f, true},
                                           LengthCase{"HalfSpeedJustAfter", 2.0, 121, 0.5f, false},
                                           LengthCase{"EmptyClip", 0.0, 0, 1.f, false}),
                         dl::test::byWhat);

TEST_F(AudioSourceTest, LoopKeepsPlayingAndItsTimeWraps) {
    auto& source = makeSource();
    source.setClip(clip("music", 1.0));
    source.setLoop(true);
    source.play();
    engine.runFrames(150);  // 2.5 s
    EXPECT_TRUE(source.isPlaying());
    // 2.5 s into a 1 s loop is two full turns and 0.5 s.
    EXPECT_NEAR(source.time(), 0.5, 1e-3);
    ASSERT_EQ(device->voices().size(), 1u);
    EXPECT_TRUE(device->voices()[0].loop);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(device->voices().empty());
}

TEST_F(AudioSourceTest, PlayRestartsTheMainClipButLeavesOneShotsSounding) {
    auto& source = makeSource();
    source.setClip(clip("main", 1.0));
    source.play();
    source.playOneShot(clip("shot", 1.0));
    engine.runFrames(30);
    source.play();
    // Without a restart the time would be 0.5 s after the 30 frames; the old main voice is
    // replaced, so "main" is counted once and not twice.
    EXPECT_NEAR(source.time(), 0.0, 1e-9);
    EXPECT_EQ(source.soundingCount(), 2);
    EXPECT_EQ(device->countPlaying("main"), 1);
    EXPECT_EQ(device->countPlaying("shot"), 1);
}

TEST_F(AudioSourceTest, DisablingStopsEverythingAndReenablingRestartsAPlayOnEnableSource) {
    auto& music = makeSource("music");
    music.setClip(clip("tune", 10.0));
    music.setLoop(true);
    music.setPlayOnEnable(true);
    // The source is already enabled when the flag is set, so it has to go off and on again for the
    // flag to take effect.
    music.setEnabled(false);
    music.setEnabled(true);  // starts playing on enable
    music.playOneShot(clip("shot", 5.0));
    engine.runFrames(60);
    EXPECT_NEAR(music.time(), 1.0, 1e-3);

    music.setEnabled(false);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(device->voices().empty());
    music.play();  // a disabled source ignores play requests
    music.playOneShot(clip("shot", 5.0));
    EXPECT_FALSE(music.isPlaying());

    engine.runFrames(10);
    music.setEnabled(true);
    EXPECT_TRUE(music.isPlaying());
    // The tune begins again from 0 instead of going on from 1.0 s, and the 5 s shot does not come
    // back although 4 s of it were left.
    EXPECT_NEAR(music.time(), 0.0, 1e-9);
    EXPECT_EQ(device->countPlaying("tune"), 1);
    EXPECT_EQ(device->countPlaying("shot"), 0);
}

TEST_F(AudioSourceTest, PlainSourceStaysSilentWhenEnabledAndInactiveObjectStopsIt) {
    auto& source = makeSource();
    source.setClip(clip("clip", 3.0));
    // The same off and on as in the test above, but without the play-on-enable flag, so nothing
    // may start.
    source.setEnabled(false);
    source.setEnabled(true);
    EXPECT_FALSE(source.isPlaying());
    source.play();
    source.object().setActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(device->voices().empty());
}

TEST_F(AudioSourceTest, DestroyingTheObjectStopsItsVoices) {
    auto& source = makeSource();
    source.playOneShot(clip("clip", 3.0));
    dl::SceneObject::destroy(&source.object());
    // The voices are checked after one more frame, so the test does not require them to stop
    // inside destroy() itself.
    engine.frame(1.f / 60.f);
    EXPECT_TRUE(device->voices().empty());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesEveryVoiceScaledByItsOneShot) {
    auto& source = makeSource();
    source.setClip(clip("main", 5.0));
    source.play();
    source.playOneShot(clip("quiet", 5.0), 0.5f);
    // A scale of 4 is not cut to 1 on its own; the product with the source's volume is. At volume
    // 0.5 this voice gets 0.5 * 4 = 2, held to 1, where a scale clamped first would give 0.5.
    source.playOneShot(clip("loud", 5.0), 4.f);

    struct Case {
        float set, stored, main, quiet, loud;
    };
    // -1 is stored as 0 and 3 as 1, and the voices follow the stored value: "quiet" gets 1 * 0.5 =
    // 0.5 in the last row, not 1.5.
    for (const Case& c : {Case{0.5f, 0.5f, 0.5f, 0.25f, 1.f}, Case{-1.f, 0.f, 0.f, 0.f, 0.f},
                          Case{3.f, 1.f, 1.f, 0.5f, 1.f}}) {
        source.setVolume(c.set);
        EXPECT_EQ(source.volume(), c.stored);
        const auto& v = device->voices();
        ASSERT_EQ(v.size(), 3u);
        // The indexes rely on the device listing its voices in the order they were started: main,
        // quiet, loud.
        EXPECT_FLOAT_EQ(v[0].volume, c.main) << c.set;
        EXPECT_FLOAT_EQ(v[1].volume, c.quiet) << c.set;
        EXPECT_FLOAT_EQ(v[2].volume, c.loud) << c.set;
    }
    source.setVolume(0.f);
    EXPECT_TRUE(source.isPlaying());  // a silenced loop still plays, as the jet pack's does
}

TEST_F(AudioSourceTest, NewVoicesStartAtTheSourcesVolume) {
    auto& source = makeSource();
    source.setVolume(0.5f);
    source.playOneShot(clip("shot", 1.0), 0.5f);
    ASSERT_EQ(device->voices().size(), 1u);
    EXPECT_FLOAT_EQ(device->voices()[0].volume, 0.25f);
}

TEST_F(AudioSourceTest, ApplicationPauseReachesTheDevice) {
    engine.applicationPause(true);
    EXPECT_TRUE(device->paused());
    engine.applicationPause(false);
    EXPECT_FALSE(device->paused());
}

// A plain TEST with its own engine, because the fixture would add the audio subsystem. The source
// must still time its clip: 20 frames are 0.33 s of the 0.5 s, 40 frames are 0.67 s.
TEST(AudioWithoutSubsystemTest, SourcesKeepTheirPlayStateWithNoBackEnd) {
    dl::Engine engine;
    auto& source = dl::SceneObject::create("speaker").addComponent<dl::AudioSource>();
    source.playOneShot(dl::AudioClip::silence("clip", 0.5));
    engine.runFrames(20);
    EXPECT_TRUE(source.isPlaying());
    engine.runFrames(20);
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
