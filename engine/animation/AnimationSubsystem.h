#pragma once

#include "engine/core/Subsystem.h"

namespace dl {

// Advances every enabled animator once per frame, after the behaviours' frame step, so that
// triggers set during that step are seen in the same frame. Animators on unscaled time keep
// moving while the time scale is 0.
class AnimationSubsystem final : public Subsystem {
  public:
    void frameStep(float dt, float unscaledDt) override;
};

}  // namespace dl
