/*
 * Stores the switch as 1 or 0, counting a missing entry as on, and derives the mute state from it.
 */
#include "links/SoundSetting.h"

#include "engine/audio/AudioSubsystem.h"
#include "engine/store/Prefs.h"
#include "persistence/PrefsKeys.h"

bool SoundSetting::isOn() {
    return dl::Prefs::getInt(PrefsKeys::kSoundOn, 1) != 0;
}

void SoundSetting::setOn(bool on) {
    dl::Prefs::setInt(PrefsKeys::kSoundOn, on ? 1 : 0);
    apply();
}

// Without a current audio service this does nothing.
void SoundSetting::apply() {
    if (dl::AudioSubsystem* audio = dl::AudioSubsystem::current()) audio->setMuted(!isOn());
}
