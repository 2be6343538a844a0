/*
 * Plays effects, coin sounds and music through a sound controller and reads the result from its
 * audio sources. An effect name is looked up in a table, the clip in the same place of a second
 * table is taken, and one of the general sources plays it. Silent clips of known length stand for
 * real sounds, so running the engine for a set time decides which sources are still busy.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "links/SoundController.h"

// Play state follows clip lengths on the unscaled clock, so no audio device is needed.
class Sounds : public ::testing::Test {
  protected:
    Sounds() {
        // Names and clips belong together by position: "Pot" is second in its table and plays the
        // second clip, 0.5 s long.
        sound.audioSources = {source("A"), source("B")};
        sound.ClipsName = {"Click", "Pot", "Jump"};
        sound.Clips = {clip("click", 0.2), clip("pot", 0.5), clip("jump", 0.3)};
        sound.coinSoundSource = source("Coin");
        sound.coinSound = clip("coin", 0.25);
        sound.bgSound = source("Music");
        engine.frame(0.f);
    }

    static dl::AudioClipPtr clip(const char* name, double seconds) {
        return dl::AudioClip::silence(name, seconds);
    }
    static dl::AudioSource* source(const char* name) {
        return &dl::SceneObject::create(name).addComponent<dl::AudioSource>();
    }
    dl::AudioSource& general(int i) { return *sound.audioSources[static_cast<size_t>(i)]; }
    void wait(float s) { engine.runSeconds(s); }

    dl::Engine engine;
    // Members are built in the order they are declared, so the engine exists before the speaker,
    // and the speaker before the controller added to it.
    dl::SceneObject& speaker = dl::SceneObject::create("SoundController");
    SoundController& sound = speaker.addComponent<SoundController>();
};

TEST_F(Sounds, SecondEffectGoesToTheOtherSourceAndBothSound) {
    sound.playSoundFromName("Pot");
    EXPECT_EQ(general(0).soundingCount(), 1);
    sound.playSoundFromName("Click");
    EXPECT_EQ(general(1).soundingCount(), 1);
    EXPECT_TRUE(general(0).isPlaying());
    // Both busy: the first is playing, so the second takes the third effect on top.
    sound.playSoundFromName("Jump");
    EXPECT_EQ(general(1).soundingCount(), 2);
    // 0.6 s outlasts the longest of the three clips, so both sources are free and the first is
    // chosen again.
    wait(0.6f);
    sound.playSoundFromName("Click");
    EXPECT_EQ(general(0).soundingCount(), 1);
}

TEST_F(Sounds, UnknownOrMiscasedNamesPlayNothing) {
    // "click" is the name of a clip but not an entry of ClipsName, which holds "Click"; the lookup
    // goes by the table and minds the case.
    for (const char* name : {"click", "Explosion", ""}) sound.playSoundFromName(name);
    EXPECT_FALSE(general(0).isPlaying());
    EXPECT_FALSE(general(1).isPlaying());
}

TEST_F(Sounds, NameWithoutAClipPlaysNothing) {
    sound.ClipsName.push_back("Shuriken");  // table longer than the clips
    sound.playSoundFromName("Shuriken");
    EXPECT_FALSE(general(0).isPlaying());
}

TEST_F(Sounds, CoinSoundDoesNotStack) {
    sound.playCoinSound();
    sound.playCoinSound();
    // 0.1 s into a clip of 0.25 s the coin sound is still running, so the third call adds nothing.
    // After 0.3 s more it has ended and the next call plays again.
    wait(0.1f);
    sound.playCoinSound();
    EXPECT_EQ(sound.coinSoundSource->soundingCount(), 1);
    wait(0.3f);
    EXPECT_FALSE(sound.coinSoundSource->isPlaying());
    sound.playCoinSound();
    EXPECT_TRUE(sound.coinSoundSource->isPlaying());
}

TEST_F(Sounds, GivenClipPlaysOnTheGeneralSources) {
    sound.swithAudioSources(clip("whoosh", 1.0));
    EXPECT_TRUE(general(0).isPlaying());
}

TEST_F(Sounds, StopBgMutesTheMusicAndStopSoundsStopsTheOwnSource) {
    dl::AudioSource& own = speaker.addComponent<dl::AudioSource>(clip("loop", 5.0));
    own.play();
    sound.StopSounds();
    EXPECT_FALSE(own.isPlaying());
    sound.StopBG();
    // The music is silenced through its volume, so that is what gets checked rather than its play
    // state.
    EXPECT_FLOAT_EQ(sound.bgSound->volume(), 0.f);
}

TEST_F(Sounds, NewestControllerIsTheOneReached) {
    EXPECT_EQ(SoundController::Static.get(), &sound);
    SoundController& next = dl::SceneObject::create("Next").addComponent<SoundController>();
    EXPECT_EQ(SoundController::Static.get(), &next);
    dl::SceneObject::destroy(&next.object());
    engine.frame(0.f);
    // The first controller is still alive, but the reference does not fall back to it.
    EXPECT_FALSE(SoundController::Static);  // a removed controller is never reached
}

TEST(SoundsAlone, SingleSourceStillPlays) {
    dl::Engine engine;
    SoundController& sound = dl::SceneObject::create("S").addComponent<SoundController>();
    dl::AudioSource& only = dl::SceneObject::create("A").addComponent<dl::AudioSource>();
    sound.audioSources = {&only};
    sound.ClipsName = {"Pot"};
    sound.Clips = {dl::AudioClip::silence("pot", 1.0)};
    sound.playSoundFromName("Pot");
    sound.playSoundFromName("Pot");
    // With a single source the second effect has nowhere else to go and sounds on top of the
    // first.
    EXPECT_EQ(only.soundingCount(), 2);
    sound.audioSources.clear();
    sound.playSoundFromName("Pot");  // nothing to play on, nothing breaks
    sound.playCoinSound();
}
