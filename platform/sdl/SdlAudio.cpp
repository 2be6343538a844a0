/*
 * Plays each voice on its own mixer channel. Starting a voice fetches its clip in the device's
 * format from a cache, finds an idle channel and records the pair in two tables, one by voice and
 * one by channel, that have to change together. A sound that ends by itself leaves its entries
 * behind until the voice is released or stopped, or the channel is used again. The mixer calls
 * back into the limiter with the summed sound on the audio thread, so that callback is removed
 * before anything else is torn down.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"

namespace dl {
namespace {

constexpr int kChannels = 32;
constexpr int kMaxChannels = 128;
// Large enough for steady playback, small enough that a jump sounds with the jump.
constexpr int kBufferFrames = 1024;
// A stopped voice fades out over this long instead of being cut (a cut clicks).
constexpr int kStopFadeMs = 12;
// Converted clips are looked over for ones nobody uses once the cache grows past this.
constexpr std::size_t kChunkCacheSoftLimit = 64;

// A voice at full volume gets 1 * 0.4 * 128 = 51.2, rounded to 51; louder requests are clamped to
// the same level.
int mixVolume(float volume) {
    const float level = std::clamp(volume, 0.f, 1.f) * SdlAudio::kHeadroom;
    return static_cast<int>(std::lround(level * MIX_MAX_VOLUME));
}

std::unique_ptr<AudioDevice> silentBecause(const std::string& why) {
    Log::line("audio: no sound device (" + why + "), sounds play silently");
    return std::make_unique<NullAudioDevice>();
}

}  // namespace

std::unique_ptr<AudioDevice> SdlAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silentBecause(SDL_GetError());
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        // Copied before the subsystem is shut down, since that call could replace the error text.
        std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return silentBecause(why);
    }
    DeviceFormat format;
    // The mixer may have opened with another rate or channel count than was asked for. Clips are
    // converted to what it reports here, and the limiter runs at this rate.
    Mix_QuerySpec(&format.rate, &format.format, &format.channels);
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<AudioDevice>(new SdlAudio(format));
}

SdlAudio::SdlAudio(const DeviceFormat& format)
    : format_(format), limiter_(kMasterGain, format.rate) {
    // Sized by the number of channels the mixer really allocated, so a channel number is always a
    // valid index.
    voiceOnChannel_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0);
    // The master callback reads the stream as 16-bit samples, so it is installed for that format
    // alone.
    if (format.format == AUDIO_S16SYS)
        Mix_SetPostMix(&SdlAudio::master, this);
    else
        Log::line("audio: the device's format has no master stage; sound plays quieter");
}

void SdlAudio::master(void* self, unsigned char* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    // Counts single samples, not frames: 4096 bytes of stereo are 2048 samples, or 1024 frames.
    std::span<std::int16_t> samples(reinterpret_cast<std::int16_t*>(stream),
                                    static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    audio->limiter_.process(samples, audio->format_.channels);
}

SdlAudio::~SdlAudio() {
    // The order matters: the callback uses this object, so it goes first, and the channels stop
    // before the chunks they read are freed. The sample bytes belong to the cache entries and go
    // with the map, after the mixer has closed.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [clip, converted] : chunks_) Mix_FreeChunk(converted.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A voice that gets no clip, chunk or channel is dropped without an entry, so later calls with its
// id do nothing.
void SdlAudio::startVoice(const VoiceStart& voice) {
    if (!voice.clip) return;
    Mix_Chunk* chunk = chunkFor(voice.clip);
    int channel = chunk ? freeChannel() : -1;
    if (channel < 0) return;
    // The level is set before the channel starts, so the first buffer is already right.
    Mix_Volume(channel, mixVolume(voice.volume));
    if (Mix_PlayChannel(channel, chunk, voice.loop ? -1 : 0) < 0) return;
    auto slot = static_cast<std::size_t>(channel);
    // The channel's last voice may have ended without being released. Its entry must go, or its id
    // would still steer the new sound.
    if (voiceOnChannel_[slot] != 0) channelOfVoice_.erase(voiceOnChannel_[slot]);
    voiceOnChannel_[slot] = voice.id;
    channelOfVoice_[voice.id] = channel;
}

// The voice is forgotten at once while its channel fades out. The channel still counts as playing,
// so it is not handed out again before the fade ends.
void SdlAudio::stopVoice(VoiceId id) {
    int channel = channelOf(id);
    if (channel < 0) return;
    Mix_FadeOutChannel(channel, kStopFadeMs);
    forget(id);
}

// Only the link is cut: a sound still playing runs on to its end, but can no longer be stopped or
// changed by this id.
void SdlAudio::releaseVoice(VoiceId id) {
    forget(id);
}

void SdlAudio::setVoiceVolume(VoiceId id, float volume) {
    int channel = channelOf(id);
    if (channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

void SdlAudio::setPaused(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

void SdlAudio::setMuted(bool muted) {
    // The master level scales every channel, so each voice keeps its own level for later.
    Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

int SdlAudio::channelOf(VoiceId id) const {
    auto it = channelOfVoice_.find(id);
    return it == channelOfVoice_.end() ? -1 : it->second;
}

// Clears both tables together. An unknown id is ignored, so releasing a voice after stopping it
// does no harm.
void SdlAudio::forget(VoiceId id) {
    auto it = channelOfVoice_.find(id);
    if (it == channelOfVoice_.end()) return;
    voiceOnChannel_[static_cast<std::size_t>(it->second)] = 0;
    channelOfVoice_.erase(it);
}

// Looks for an idle channel first, then doubles the count, from 32 to 64 to 128. At the limit it
// returns -1 and logs only the first time, so a busy scene does not flood the log.
int SdlAudio::freeChannel() {
    int channel = Mix_GroupAvailable(-1);
    if (channel >= 0) return channel;
    int count = static_cast<int>(voiceOnChannel_.size());
    if (count < kMaxChannels) {
        count = Mix_AllocateChannels(std::min(count * 2, kMaxChannels));
        voiceOnChannel_.resize(static_cast<std::size_t>(count), 0);
        return Mix_GroupAvailable(-1);
    }
    if (!warnedFull_) Log::line("audio: every mixer channel is busy, a sound was dropped");
    warnedFull_ = true;
    return -1;
}

// Cached by the clip's address. The entry also holds the clip itself, so the address cannot pass
// to another clip while the entry exists. A failed conversion is not cached and is tried again at
// the next start.
Mix_Chunk* SdlAudio::chunkFor(const AudioClipPtr& clip) {
    auto found = chunks_.find(clip.get());
    if (found != chunks_.end()) return found->second.chunk;
    if (chunks_.size() >= kChunkCacheSoftLimit) forgetUnusedChunks();

    bool isFloat = clip->format() == AudioClip::Format::Float32;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, isFloat ? AUDIO_F32SYS : AUDIO_S16SYS,
                          static_cast<Uint8>(clip->channels()), clip->sampleRate(), format_.format,
                          static_cast<Uint8>(format_.channels), format_.rate) < 0) {
        Log::line("audio: cannot convert clip " + clip->name() + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    std::size_t sampleBytes = isFloat ? sizeof(float) : sizeof(std::int16_t);
    std::size_t bytes =
        clip->frameCount() * static_cast<std::size_t>(clip->channels()) * sampleBytes;
    // SDL converts in place, and the data can grow on the way, so the buffer is len_mult times the
    // source size.
    Converted converted{
        clip, std::vector<unsigned char>(bytes * static_cast<std::size_t>(cvt.len_mult)), nullptr};
    const void* source = isFloat ? static_cast<const void*>(clip->floatSamples().data())
                                 : static_cast<const void*>(clip->int16Samples().data());
    std::copy_n(static_cast<const unsigned char*>(source), bytes, converted.bytes.begin());
    cvt.buf = converted.bytes.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::line("audio: cannot convert clip " + clip->name() + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    // When no conversion was needed the copied bytes are used as they are; otherwise the buffer is
    // cut to the converted length.
    converted.bytes.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    // The chunk borrows these bytes instead of copying them. Moving the vector into the map keeps
    // its storage in place, so the pointer stays valid there.
    converted.chunk =
        Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
    if (!converted.chunk) return nullptr;
    return chunks_.emplace(clip.get(), std::move(converted)).first->second.chunk;
}

void SdlAudio::forgetUnusedChunks() {
    // A clip held only by this cache can be started by nobody; its chunk may go once no
    // channel (a fading one included) still reads it.
    std::erase_if(chunks_, [](const auto& entry) {
        const Converted& c = entry.second;
        if (c.clip.use_count() > 1) return false;
        // Passing -1 asks for the channel count without changing it.
        int channels = Mix_AllocateChannels(-1);
        for (int ch = 0; ch < channels; ++ch)
            if (Mix_Playing(ch) && Mix_GetChunk(ch) == c.chunk) return false;
        Mix_FreeChunk(c.chunk);
        return true;
    });
}

}  // namespace dl
