#pragma once

#include "scenes/sounds/Signal.h"

namespace dl::sounds {

// The run's and menu's background tune: eight bars at 125 beats a minute (15.36 s) in A minor,
// Am–F–C–G twice, drums, bass, an arpeggio and a lead; it loops without a seam.
Signal backgroundTune();

}  // namespace dl::sounds
