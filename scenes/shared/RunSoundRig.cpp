/*
 * Builds the run's sound objects and wires them into the sound controller through its public
 * fields. The sources sit on the controller's object or on children of it, except the counting
 * loop, which lives on a panel and is attached later, once the controller exists.
 */
#include "scenes/shared/RunSoundRig.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "links/SoundController.h"
#include "scenes/sounds/GameClips.h"

namespace dl {
namespace {

// An unknown name gives a null clip, not an error.
AudioClipPtr clipNamed(std::string_view name) {
    const auto& clips = sounds::gameClips();
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second;
}

AudioSource& source(const std::string& name, SceneObject& parent) {
    SceneObject& o = SceneObject::create(name);
    o.transform().setParent(&parent.transform(), false);
    return o.addComponent<AudioSource>();
}

// Looping sources start whenever they are enabled, so the volume decides whether they are heard.
AudioSource& loop(AudioSource& s, std::string_view clip, float volume) {
    s.setClip(clipNamed(clip));
    s.setLoop(true);
    s.setVolume(volume);
    s.setPlayOnEnable(true);
    return s;
}

}  // namespace

SoundController& buildRunSound() {
    SceneObject& object = SceneObject::create("SoundController");
    // The music is the controller's own source: StopSounds stops it.
    AudioSource& music = loop(object.addComponent<AudioSource>(), sounds::kMusicClip, kRunMusicVolume);
    auto& sound = object.addComponent<SoundController>();
    sound.bgSound = &music;
    sound.audioSources = {&source("Effects1", object), &source("Effects2", object)};
    // Names and clips are pushed in pairs, so one index serves both lists; a name without a clip
    // still takes its place, as null.
    for (const std::string& name : sounds::effectNames()) {
        sound.ClipsName.push_back(name);
        sound.Clips.push_back(clipNamed(name));
    }
    sound.jetPackSound = &loop(source("JetPack", object), sounds::kJetPackClip, 0.f);
    sound.coinSound = clipNamed(sounds::kCoinClip);
    sound.coinSoundSource = &source("CoinSound", object);
    sound.coinSoundSource->setClip(sound.coinSound);
    return sound;
}

AudioSource& buildCountingSound(SceneObject& panel, SoundController& sound) {
    AudioSource& counting = loop(panel.addComponent<AudioSource>(), sounds::kCountingClip, 0.8f);
    sound.coinsCount = &counting;
    return counting;
}

}  // namespace dl
