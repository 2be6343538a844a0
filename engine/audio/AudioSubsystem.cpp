#include "engine/audio/AudioSubsystem.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"

namespace dl {
namespace {

// Live subsystems, newest last; the newest is the current one.
std::vector<AudioSubsystem*>& live() {
    static std::vector<AudioSubsystem*> subsystems;
    return subsystems;
}

}  // namespace

AudioSubsystem::AudioSubsystem(std::unique_ptr<AudioDevice> device)
    : device_(device ? std::move(device) : std::make_unique<NullAudioDevice>()) {
    live().push_back(this);
}

AudioSubsystem::~AudioSubsystem() {
    std::erase(live(), this);
}

AudioSubsystem* AudioSubsystem::current() {
    return live().empty() ? nullptr : live().back();
}

AudioDevice* AudioSubsystem::currentDevice() {
    AudioSubsystem* audio = current();
    return audio ? audio->device_.get() : nullptr;
}

void AudioSubsystem::frameStep(float /*dt*/, float /*unscaledDt*/) {
    // Retiring calls no game code, so the list of sources cannot change during the loop.
    for (AudioSource* source : AudioSource::enabledSources()) source->retireFinished();
}

void AudioSubsystem::applicationPause(bool paused) {
    inBackground_ = paused;
    updatePause();
}

void AudioSubsystem::setCovered(bool covered) {
    covered_ = covered;
    updatePause();
}

void AudioSubsystem::updatePause() {
    device_->setPaused(inBackground_ || covered_);
}

void AudioSubsystem::setMuted(bool muted) {
    muted_ = muted;
    device_->setMuted(muted);
}

void AudioSubsystem::shutdown() {
    for (AudioSource* source : AudioSource::enabledSources()) source->stop();
}

}  // namespace dl
