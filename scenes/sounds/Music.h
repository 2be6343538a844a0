#pragma once

#include "scenes/sounds/Stereo.h"

namespace dl::sounds {

// The run's and menu's background tune: eight bars at 125 beats a minute (15.36 s) in A minor,
// Am–F–C–G twice, drums, bass, an arpeggio and a lead; it loops without a seam. In stereo:
// kick, snare, bass and lead in the middle, the hats to the right, the arpeggio to the left
// with its echo answering from the right.
Stereo backgroundTune();

}  // namespace dl::sounds
