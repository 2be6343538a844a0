#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// The missions panel's heading: which level the player is on and what it pays.
class MissionLevelView : public dl::Behaviour {
  public:
    dl::Ref<dl::Text> level, reward;

  protected:
    void onFrame() override;
};
