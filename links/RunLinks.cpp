/*
 * Plays effects through the published SoundController; without one the call does nothing more than
 * report it.
 */
#include "links/RunLinks.h"

#include "links/SoundController.h"

namespace runlinks {

void playSound(const char* name) {
    if (SoundController* sound = find<SoundController>()) sound->playSoundFromName(name);
}

}  // namespace runlinks
