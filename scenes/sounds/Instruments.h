#pragma once

#include "scenes/sounds/StepSequencer.h"

namespace dl::sounds {

// The background tune's band, each an Instrument for the step sequencer.
Signal kick(float hz, float seconds, float velocity);
Signal snare(float hz, float seconds, float velocity);
Signal hiHat(float hz, float seconds, float velocity);
Signal bass(float hz, float seconds, float velocity);
Signal pluck(float hz, float seconds, float velocity);
Signal lead(float hz, float seconds, float velocity);

}  // namespace dl::sounds
