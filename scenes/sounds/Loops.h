#pragma once

#include "scenes/sounds/Stereo.h"

namespace dl::sounds {

// The jet pack's engine: a rumble of filtered noise over a low hum that flutters four times a
// second; 2 s, loops without a seam. The hum sits in the middle; each side has a rumble of
// its own noise, so the roar fills the space around the runner.
Stereo jetPackLoop();
// The end screen's counting: a tick-tock, ten ticks a second, the tick a little to the left
// and the tock to the right; loops without a seam.
Stereo countingTicks();

// Makes a noise layer loop: the `overlap` seconds rendered past `loopSeconds` are cross-faded
// (at equal power, as noise is uncorrelated with itself) into the start, then cut off.
void foldIntoLoop(Signal& layer, double loopSeconds, double overlap);

}  // namespace dl::sounds
