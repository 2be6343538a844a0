#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

// On the character stage: the character the screen turns to waves as the camera arrives.
class StageGreeter : public dl::Behaviour {
  public:
    std::vector<dl::Ref<dl::Animator>> figures;  // by character index

  protected:
    void onFrame() override;

  private:
    int greeted_ = -1;
};
