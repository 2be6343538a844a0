#pragma once

#include "scenes/sounds/Signal.h"

namespace dl::sounds {

// The game's short effects, each a few tenths of a second, unnormalised.
Signal buttonClick();
Signal powerUpPickUp();
Signal breakingPot();
Signal gameOverJingle();
Signal jumpSound();
Signal jumpPadBoing();
Signal rollWhoosh();
Signal laneSwipe();
Signal shurikenThrow();
Signal coinPickUp();
Signal crashThud();

}  // namespace dl::sounds
