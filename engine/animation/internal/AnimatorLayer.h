#pragma once

#include <string>
#include <vector>

#include "engine/animation/internal/AnimatorState.h"
#include "engine/animation/internal/AnimatorTransition.h"
#include "engine/animation/internal/NameIndex.h"

namespace dl {

// One state machine of a controller. Layers above the first override what they animate,
// mixed in by their weight.
struct AnimatorLayer {
    std::string name;
    float weight = 1.0f;
    int defaultState = -1;  // the first state added unless set
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<int> anyStateTransitions;  // indices into transitions, in order added
    NameIndex stateByName;
};

}  // namespace dl
