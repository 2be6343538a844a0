/*
 * Stands in for real playback with a plain list: starting a voice appends an entry, stopping or
 * releasing erases it by id, and the queries scan what is left.
 */
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>

namespace dl {

void NullAudioDevice::startVoice(const VoiceStart& voice) {
    // A voice without a clip is still listed, under an empty name.
    voices_.push_back(
        {voice.id, voice.clip ? voice.clip->name() : std::string(), voice.volume, voice.loop});
    ++started_;
}

void NullAudioDevice::stopVoice(VoiceId id) {
    // An unknown id changes nothing.
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void NullAudioDevice::releaseVoice(VoiceId id) {
    stopVoice(id);
}

void NullAudioDevice::setVoiceVolume(VoiceId id, float volume) {
    for (Voice& v : voices_)
        if (v.id == id) v.volume = volume;
}

const NullAudioDevice::Voice* NullAudioDevice::find(VoiceId id) const {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    // The pointer leads into the vector, so a later start or stop can invalidate it.
    return it == voices_.end() ? nullptr : &*it;
}

int NullAudioDevice::countPlaying(std::string_view clipName) const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(),
                      [clipName](const Voice& v) { return v.clipName == clipName; }));
}

}  // namespace dl
