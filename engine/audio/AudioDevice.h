#pragma once

#include <cstdint>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace dl {

// One sounding clip on a device. Ids are unique for the life of the program.
using VoiceId = std::uint64_t;

struct VoiceStart {
    VoiceId id = 0;
    AudioClipPtr clip;
    float volume = 1.f;  // [0, 1]: the source's volume times the one-shot's scale
    bool loop = false;
};

// What a sound back end implements: it makes voices heard and nothing more. Whether a source
// is playing is decided by the play model (AudioSource, timed by clip length on the unscaled
// clock), never by asking the device, so every back end, the silent one included, answers
// "is it playing?" the same way at the same frame. Ids a device does not know are ignored.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    // A short name for the log ("silent", "sdl").
    virtual std::string_view name() const = 0;

    virtual void startVoice(const VoiceStart& voice) = 0;
    // Cut the voice short (a real device fades over a few milliseconds to avoid a click).
    virtual void stopVoice(VoiceId id) = 0;
    // The play model says the voice has run its course: forget it without cutting its tail.
    virtual void releaseVoice(VoiceId id) = 0;
    virtual void setVoiceVolume(VoiceId id, float volume) = 0;
    // The application went to the background (true) or came back (false).
    virtual void setPaused(bool paused) = 0;
    // The player's sound switch: a muted device keeps every voice going, silently, so the
    // play state is the same whichever way the switch stands.
    virtual void setMuted(bool muted) = 0;
};

}  // namespace dl
