#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace dl {

// The headless back end: nothing is heard, but every voice the play model starts is kept
// until it is stopped or released at the end of its clip, so tests and the headless report
// can see what a phone would be playing.
class NullAudioDevice final : public AudioDevice {
  public:
    struct Voice {
        VoiceId id = 0;
        std::string clipName;
        float volume = 1.f;
        bool loop = false;
    };

    std::string_view name() const override { return "silent"; }
    void startVoice(const VoiceStart& voice) override;
    void stopVoice(VoiceId id) override;
    void releaseVoice(VoiceId id) override;
    void setVoiceVolume(VoiceId id, float volume) override;
    void setPaused(bool paused) override { paused_ = paused; }
    void setMuted(bool muted) override { muted_ = muted; }

    // Voices sounding now, oldest first.
    const std::vector<Voice>& voices() const { return voices_; }
    const Voice* find(VoiceId id) const;
    // How many voices of the named clip sound now.
    int countPlaying(std::string_view clipName) const;
    // Every voice ever started, for "was it heard at all" checks.
    std::size_t startedCount() const { return started_; }
    bool paused() const { return paused_; }
    bool muted() const { return muted_; }

  private:
    std::vector<Voice> voices_;
    std::size_t started_ = 0;
    bool paused_ = false;
    bool muted_ = false;
};

}  // namespace dl
