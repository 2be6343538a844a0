#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

// The input (InputController) as the folders below the player's reach it: the jump request that
// the runner's physics step consumes, which a jump pad sets too, and the four swipe signals the
// tutorial reads and clears. The input inherits them and publishes itself here when it
// publishes its own Static.
class InputLink : public dl::Behaviour {
  public:
    inline static dl::Ref<InputLink> Static;

    bool isJump = false;
    // Set on a recognised swipe and left set; the tutorial reads and clears them.
    bool swipeDown = false, swipeUp = false, swipeRight = false, swipeLeft = false;
};
