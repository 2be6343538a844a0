/*
 * Runs the SDL audio device against SDL's dummy driver and looks at SDL_mixer's own channels to
 * see what the device did. Voices are started, changed, released and stopped directly at first,
 * then through an audio source and the engine's audio subsystem. Where opening yields something
 * other than the SDL device, the tests that need the mixer are skipped.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "tests/audio/AudioFixture.h"

namespace {

// SDL's dummy driver mixes into nothing, so the mixer's channels can be checked on a machine
// without a sound card.
std::unique_ptr<dl::AudioDevice> openDummyDevice() {
    // The variable must be set before SDL opens its audio. The final 1 overwrites an existing
    // value, including the bad driver name another test in this process may have left.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return dl::SdlAudio::open();
}

TEST(SdlAudioTest, WithoutADeviceItSaysSoOnceAndFallsBackToSilence) {
    dl::Log::setEcho(false);
    // Cleared so that the count of one line below covers this opening alone.
    dl::Log::clear();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto device = dl::SdlAudio::open();
    // A failed opening still yields a usable device object, so the caller has no null to handle.
    EXPECT_EQ(device->name(), "silent");
    EXPECT_EQ(dl::Log::lines().size(), 1u);
    EXPECT_TRUE(dl::Log::contains("audio: no sound device"));
}

TEST(SdlAudioTest, EachVoiceGetsItsOwnChannelWithItsVolume) {
    auto device = openDummyDevice();
    if (device->name() != "sdl") GTEST_SKIP() << "SDL has no dummy audio driver here";
    // The cast is valid only because the name check above has ruled out the silent fallback.
    auto& sdl = static_cast<dl::SdlAudio&>(*device);
    // 44100 mono samples last one second, long enough for voice 1 to be still sounding when its
    // channel is checked after release.
    auto clip = dl::AudioClip::fromFloat("tone", 1, std::vector<float>(44100, 0.1f));
    sdl.startVoice({1, clip, 0.5f, false});
    sdl.startVoice({2, clip, 1.f, true});
    int first = sdl.channelOf(1);
    int second = sdl.channelOf(2);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_NE(first, second);
    EXPECT_TRUE(Mix_Playing(first));
    EXPECT_TRUE(Mix_Playing(second));
    // Voices sum with headroom; the master stage lifts the mix again.
    auto level = [](float volume) {
        // Mirrors the device's own scaling to SDL_mixer's range of 0 to 128, rounded to the
        // nearest step.
        return static_cast<int>(std::lround(volume * dl::SdlAudio::kHeadroom * MIX_MAX_VOLUME));
    };
    // A volume of -1 asks SDL_mixer for the current value without changing it.
    EXPECT_EQ(Mix_Volume(first, -1), level(0.5f));

    sdl.setVoiceVolume(2, 0.25f);
    EXPECT_EQ(Mix_Volume(second, -1), level(0.25f));
    sdl.releaseVoice(1);  // forgotten, but its tail is not cut
    EXPECT_EQ(sdl.channelOf(1), -1);
    EXPECT_TRUE(Mix_Playing(first));
    sdl.stopVoice(2);
    EXPECT_EQ(sdl.channelOf(2), -1);
    // Mixing runs on its own thread, so a short fade may be in progress or already finished here;
    // both count as stopped.
    EXPECT_TRUE(Mix_FadingChannel(second) == MIX_FADING_OUT || !Mix_Playing(second));
    sdl.stopVoice(99);  // unknown ids are ignored
}

TEST(SdlAudioTest, MoreVoicesThanChannelsGrowTheMixer) {
    auto device = openDummyDevice();
    if (device->name() != "sdl") GTEST_SKIP() << "SDL has no dummy audio driver here";
    auto& sdl = static_cast<dl::SdlAudio&>(*device);
    auto clip = dl::AudioClip::fromInt16("tick", 2, std::vector<std::int16_t>(8820, 100));
    // Forty voices exceed the eight channels SDL_mixer has by default, so a channel for each id
    // shows that more were allocated.
    for (dl::VoiceId id = 1; id <= 40; ++id) sdl.startVoice({id, clip, 1.f, false});
    for (dl::VoiceId id = 1; id <= 40; ++id) EXPECT_GE(sdl.channelOf(id), 0) << id;
}

std::vector<int> playingChannels() {
    std::vector<int> channels;
    // An argument of -1 returns the number of channels and leaves it unchanged.
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_Playing(ch)) channels.push_back(ch);
    return channels;
}

TEST(SdlAudioTest, SourcesDriveTheMixerThroughTheSubsystem) {
    auto device = openDummyDevice();
    if (device->name() != "sdl") GTEST_SKIP() << "SDL has no dummy audio driver here";
    dl::Engine engine;
    // The device moves into the subsystem here, so the rest of the test finds voices by scanning
    // the mixer instead of asking channelOf.
    engine.addSubsystem(std::make_unique<dl::AudioSubsystem>(std::move(device)));
    auto& source = dl::SceneObject::create("speaker").addComponent<dl::AudioSource>();
    auto clip = dl::AudioClip::fromFloat("blip", 1, std::vector<float>(4410, 0.1f));
    source.playOneShot(clip);
    source.playOneShot(clip);
    std::vector<int> shots = playingChannels();
    EXPECT_EQ(shots.size(), 2u);
    // Frames advance game time without waiting for real time, so the mixer may still be playing
    // the two shots when the source already counts them as over.
    engine.runFrames(10);  // 0.17 s: both one-shots (0.1 s) are over in the play model
    EXPECT_FALSE(source.isPlaying());

    source.setClip(clip);
    source.setLoop(true);
    source.play();
    std::vector<int> now = playingChannels();
    // Drops the channels of the one-shots, which may still be sounding, so that what remains
    // belongs to the loop.
    std::erase_if(now,
                  [&](int ch) { return std::find(shots.begin(), shots.end(), ch) != shots.end(); });
    ASSERT_EQ(now.size(), 1u);  // the loop, on a channel of its own
    source.setEnabled(false);
    EXPECT_TRUE(!Mix_Playing(now[0]) || Mix_FadingChannel(now[0]) == MIX_FADING_OUT);
}

}  // namespace
