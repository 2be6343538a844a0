#pragma once

#include <optional>
#include <vector>

#include "engine/animation/AnimatorCondition.h"
#include "engine/animation/TransitionBuilder.h"

namespace dl {

// An edge of a layer's state machine, from a state or from any state (kAnyState).
// It fires when every condition holds and, with an exit time, once the source state has
// played that far (normalised: 1 = one clip length). With an exit time below 1 on a
// looping source it may fire late in any cycle; otherwise it waits until the source's
// normalised time reaches the exit time. An exit time without conditions fires as soon as
// it is reached. Firing clears the triggers the conditions test.
struct AnimatorTransition {
    int from = kAnyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
    float duration = 0.0f;  // seconds of cross-fade; 0 switches at once
    // Any-state transitions only: whether it may fire while its destination is current.
    bool canTransitionToSelf = false;
};

}  // namespace dl
