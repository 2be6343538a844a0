#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MasterLimiter.h"

struct Mix_Chunk;

namespace dl {

// The desktop sound back end on SDL's mixer: every voice gets a mixer channel of its own, so
// a source's overlapping one-shots, its looping clip and other sources all sound together.
// Clips are converted once to the device's format and kept while anything refers to them.
//
// The voices are summed well below full scale (kHeadroom), so that many at once cannot clip
// in the mixer; the master limiter then lifts the sum (kMasterGain) to a level a phone's
// speaker carries and keeps its peaks under the ceiling.
//
// Use open(): where no sound device exists (a server, CI) it writes one log line and hands
// back the silent device, whose play state runs by the same clock. The mixer is one per
// process, so keep one of these at a time.
class SdlAudio final : public AudioDevice {
  public:
    static constexpr float kHeadroom = 0.4f;
    static constexpr float kMasterGain = 6.f;

    static std::unique_ptr<AudioDevice> open();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    std::string_view name() const override { return "sdl"; }
    void startVoice(const VoiceStart& voice) override;
    void stopVoice(VoiceId id) override;
    void releaseVoice(VoiceId id) override;
    void setVoiceVolume(VoiceId id, float volume) override;
    void setPaused(bool paused) override;
    void setMuted(bool muted) override;

    // The mixer channel a voice sounds on, -1 if none (ended, stopped or never got one).
    int channelOf(VoiceId id) const;

  private:
    struct DeviceFormat {
        int rate = 0;
        unsigned short format = 0;
        int channels = 0;
    };
    struct Converted {
        AudioClipPtr clip;
        std::vector<unsigned char> bytes;
        Mix_Chunk* chunk = nullptr;
    };

    explicit SdlAudio(const DeviceFormat& format);
    static void master(void* self, unsigned char* stream, int bytes);
    Mix_Chunk* chunkFor(const AudioClipPtr& clip);
    void forgetUnusedChunks();
    int freeChannel();
    void forget(VoiceId id);

    DeviceFormat format_;
    std::unordered_map<const AudioClip*, Converted> chunks_;
    std::unordered_map<VoiceId, int> channelOfVoice_;
    std::vector<VoiceId> voiceOnChannel_;  // 0: the channel belongs to no live voice
    bool warnedFull_ = false;
    MasterLimiter limiter_;  // runs on the audio thread, in the mixer's post-mix step
};

}  // namespace dl
