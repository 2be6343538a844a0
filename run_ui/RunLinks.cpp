/*
 * Looks the sound service up anew on each call; with none published, the effect is dropped
 * silently.
 */
#include "run_ui/RunLinks.h"

#include "run_ui/SoundController.h"

namespace runlinks {

void playSound(const char* name) {
    if (SoundController* sound = find<SoundController>()) sound->playSoundFromName(name);
}

}  // namespace runlinks
