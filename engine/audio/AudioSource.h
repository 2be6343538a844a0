#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace dl {

// A sound emitter on a scene object: one main clip (play/stop, optionally looping) plus any
// number of overlapping one-shots. Whether it is playing follows the clips' lengths on the
// unscaled clock, so sounds keep running (and end) while the time scale is 0, and a headless
// run answers isPlaying() exactly as a phone would.
//
// Enabling: a disabled source (or one on an inactive object) plays nothing and ignores
// play/playOneShot; disabling stops everything it plays; enabling a play-on-enable source
// starts its clip from the beginning, every time.
class AudioSource : public Component {
  public:
    AudioSource() = default;
    explicit AudioSource(AudioClipPtr clip) : clip_(std::move(clip)) {}
    ~AudioSource() override;

    // The main clip; changing it leaves what is playing alone until the next play().
    void setClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    const AudioClipPtr& clip() const { return clip_; }

    // In [0, 1]; applies at once to the main clip and to the one-shots still sounding.
    void setVolume(float volume);
    float volume() const { return volume_; }
    // Taken into account by the next play().
    void setLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }
    // Off by default.
    void setPlayOnEnable(bool on) { playOnEnable_ = on; }
    bool playOnEnable() const { return playOnEnable_; }

    // Starts the main clip from the beginning (restarting it if it plays); one-shots go on.
    void play();
    // Stops the main clip and every one-shot.
    void stop();
    // Plays a clip once at volume() × volumeScale without touching anything already playing.
    void playOneShot(AudioClipPtr clip, float volumeScale = 1.f);

    // True while the main clip or any one-shot still sounds.
    bool isPlaying() const;
    // Seconds into the main clip (wrapping for a loop); 0 when it is not playing.
    double time() const;
    // Main clip and one-shots sounding now.
    int soundingCount() const;

    // Every enabled source, for the audio subsystem's frame step.
    static const std::vector<AudioSource*>& enabledSources();
    // Releases the voices whose clips have ended (the audio subsystem calls this each frame).
    void retireFinished();

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    struct Voice {
        VoiceId id = 0;
        AudioClipPtr clip;
        double startTime = 0.0;  // unscaled seconds
        float volumeScale = 1.f;
        bool loop = false;
        bool main = false;
    };

    void startVoice(AudioClipPtr clip, float volumeScale, bool loop, bool main);
    void stopVoices(bool mainOnly);
    bool sounding(const Voice& voice, double now) const;

    AudioClipPtr clip_;
    float volume_ = 1.f;
    bool loop_ = false;
    bool playOnEnable_ = false;
    std::vector<Voice> voices_;
};

}  // namespace dl
