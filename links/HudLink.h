#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

// The run's overlay (IngameUiControlQLMTOne) as the track's coins reach it: the animator whose
// "coinPunch" a coin arriving at the counter fires. The overlay inherits it and publishes
// itself here when it publishes its own Static.
class HudLink : public dl::Behaviour {
  public:
    inline static dl::Ref<HudLink> Static;

    dl::Ref<dl::Animator> InGameAnimator;
};
