#include "links/SoundController.h"

#include <algorithm>

#include "links/SoundSetting.h"

void SoundController::onCreate() {
    // Published as soon as the scene makes it, so every other behaviour's start finds the
    // current scene's controller rather than the one of the scene before.
    Static = this;
    SoundSetting::apply();  // the player's sound switch holds in every scene
}

void SoundController::playSoundFromName(std::string_view clipName) {
    auto named = std::find(ClipsName.begin(), ClipsName.end(), clipName);
    if (named == ClipsName.end()) return;
    auto index = static_cast<std::size_t>(named - ClipsName.begin());
    if (index >= Clips.size()) return;  // a name without a clip in the table plays nothing
    swithAudioSources(Clips[index]);
}

void SoundController::swithAudioSources(dl::AudioClipPtr clip) {
    if (!clip) return;
    if (dl::AudioSource* source = freeGeneralSource()) source->playOneShot(std::move(clip), 1.f);
}

// The second source takes over while the first still sounds, so effects overlap instead of
// cutting each other off; neither is ever stopped here.
dl::AudioSource* SoundController::freeGeneralSource() const {
    dl::AudioSource* first = audioSources.size() > 0 ? audioSources[0].get() : nullptr;
    dl::AudioSource* second = audioSources.size() > 1 ? audioSources[1].get() : nullptr;
    if (first && first->isPlaying() && second) return second;
    return first ? first : second;
}

void SoundController::playCoinSound() {
    // Pick-ups in quick succession do not stack: the running coin sound covers them.
    if (!coinSoundSource || !coinSound || coinSoundSource->isPlaying()) return;
    coinSoundSource->playOneShot(coinSound, 1.f);
}

void SoundController::StopSounds() {
    if (auto* own = getComponent<dl::AudioSource>()) own->stop();
}

void SoundController::StopBG() {
    if (bgSound) bgSound->setVolume(0.f);
}
