#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

// The sound service of a scene: effects by name on two alternating sources, so a new effect
// does not cut off one still playing, plus the dedicated music, jet-pack, coin and counting
// sources that other behaviours switch directly.
class SoundController : public dl::Behaviour {
  public:
    inline static dl::Ref<SoundController> Static;

    std::vector<dl::Ref<dl::AudioSource>> audioSources;  // the two general effect sources
    std::vector<dl::AudioClipPtr> Clips;
    std::vector<std::string> ClipsName;  // same index as Clips
    dl::Ref<dl::AudioSource> bgSound;
    dl::Ref<dl::AudioSource> coinsCount;
    dl::Ref<dl::AudioSource> jetPackSound;
    dl::Ref<dl::AudioSource> coinSoundSource;
    dl::AudioClipPtr coinSound;

    void playSoundFromName(std::string_view clipName);
    void swithAudioSources(dl::AudioClipPtr clip);
    void playCoinSound();
    void StopSounds();
    void StopBG();

  protected:
    void onCreate() override;

  private:
    dl::AudioSource* freeGeneralSource() const;
};
