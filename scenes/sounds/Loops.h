#pragma once

#include "scenes/sounds/Signal.h"

namespace dl::sounds {

// The jet pack's engine: a rumble of filtered noise over a low hum that flutters four times a
// second; 2 s, loops without a seam.
Signal jetPackLoop();
// The end screen's counting: a tick-tock, ten ticks a second; loops without a seam.
Signal countingTicks();

// Makes a noise layer loop: the `overlap` seconds rendered past `loopSeconds` are cross-faded
// (at equal power, as noise is uncorrelated with itself) into the start, then cut off.
void foldIntoLoop(Signal& layer, double loopSeconds, double overlap);

}  // namespace dl::sounds
