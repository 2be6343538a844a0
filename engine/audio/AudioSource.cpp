/*
 * Plays clips by keeping a list of voices, each with a start time, and deciding from the clock
 * alone which still sound. The device is told of starts, stops and volume changes but never asked,
 * and may be absent. Voices leave the list when stopped or, once their clips have run out, through
 * retireFinished. Enabled sources sit in a shared registry until disabled or destroyed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSubsystem.h"
#include "engine/core/Engine.h"

namespace dl {
namespace {

std::vector<AudioSource*>& registry() {
    static std::vector<AudioSource*> sources;
    return sources;
}

VoiceId nextVoiceId() {
    static VoiceId last = 0;
    // Counting starts at 1, so 0, the default in Voice and VoiceStart, is never given out.
    return ++last;
}

// Unscaled seconds at the start of the current frame: every play call of a frame starts at
// the same instant, whichever pass it comes from.
double now() {
    // Without an engine the time stays at 0, so a started voice sounds until it is stopped.
    return Engine::exists() ? Engine::current().clock().unscaledTime : 0.0;
}

float unitClamp(float v) {
    return std::clamp(v, 0.f, 1.f);
}

}  // namespace

AudioSource::~AudioSource() {
    std::erase(registry(), this);
    stopVoices(false);
}

const std::vector<AudioSource*>& AudioSource::enabledSources() {
    return registry();
}

void AudioSource::onEnable() {
    registry().push_back(this);
    if (playOnEnable_) play();
}

void AudioSource::onDisable() {
    std::erase(registry(), this);
    stopVoices(false);
}

void AudioSource::setVolume(float volume) {
    volume_ = unitClamp(volume);
    AudioDevice* device = AudioSubsystem::currentDevice();
    if (!device) return;
    // The scale is stored unclamped and the product clamped: with scale 2, volume 0.4 sends 0.8
    // and volume 0.8 sends 1.
    for (const Voice& v : voices_) device->setVoiceVolume(v.id, unitClamp(volume_ * v.volumeScale));
}

void AudioSource::play() {
    if (!isActiveAndEnabled() || !clip_) return;
    // The old main voice goes first, so at most one exists and time() can take the first it finds.
    stopVoices(true);
    startVoice(clip_, 1.f, loop_, true);
}

void AudioSource::stop() {
    stopVoices(false);
}

void AudioSource::playOneShot(AudioClipPtr clip, float volumeScale) {
    if (!isActiveAndEnabled() || !clip) return;
    retireFinished();
    startVoice(std::move(clip), std::max(volumeScale, 0.f), false, false);
}

bool AudioSource::isPlaying() const {
    return soundingCount() > 0;
}

int AudioSource::soundingCount() const {
    double t = now();
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [&](const Voice& v) { return sounding(v, t); }));
}

double AudioSource::time() const {
    double t = now();
    for (const Voice& v : voices_) {
        if (!v.main || !sounding(v, t)) continue;
        double elapsed = t - v.startTime;
        // 2.5 s into a looping 1 s clip reads 0.5.
        return v.loop ? std::fmod(elapsed, v.clip->length()) : elapsed;
    }
    return 0.0;
}

void AudioSource::retireFinished() {
    double t = now();
    AudioDevice* device = AudioSubsystem::currentDevice();
    std::erase_if(voices_, [&](const Voice& v) {
        if (sounding(v, t)) return false;
        if (device) device->releaseVoice(v.id);
        return true;
    });
}

void AudioSource::startVoice(AudioClipPtr clip, float volumeScale, bool loop, bool main) {
    if (clip->length() <= 0.0) return;  // nothing to hear, nothing to wait for
    Voice voice{nextVoiceId(), std::move(clip), now(), volumeScale, loop, main};
    // The voice is recorded even without a device, since the play state rests on voices_.
    if (AudioDevice* device = AudioSubsystem::currentDevice())
        device->startVoice({voice.id, voice.clip, unitClamp(volume_ * volumeScale), loop});
    voices_.push_back(std::move(voice));
}

void AudioSource::stopVoices(bool mainOnly) {
    AudioDevice* device = AudioSubsystem::currentDevice();
    std::erase_if(voices_, [&](const Voice& v) {
        if (mainOnly && !v.main) return false;
        if (device) device->stopVoice(v.id);
        return true;
    });
}

bool AudioSource::sounding(const Voice& voice, double t) const {
    double length = voice.clip->length();
    if (length <= 0.0) return false;
    // The end is exclusive: a 1.5 s clip started at 2 s sounds until just before 3.5 s.
    return voice.loop || t < voice.startTime + length;
}

}  // namespace dl
