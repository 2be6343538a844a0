#pragma once

#include <string_view>

#include "engine/animation/AnimatorCondition.h"

namespace dl {

class AnimatorController;
struct AnimatorTransition;

// The source of a transition that may fire from any state of its layer.
inline constexpr int kAnyState = -1;

// Fills in a transition just added to a controller:
//   c.addTransition(0, run, jump).when("Jump").duration(0.1f);
//   c.addTransition(0, jump, run).exitTime(1.0f);
// Refers to the transition by index, so it stays valid while more is added. A builder for a
// transition that could not be added ignores every call.
class TransitionBuilder {
  public:
    TransitionBuilder(AnimatorController& controller, int layer, int transition);

    // Adds a condition; mode If suits triggers and bools. Every condition must hold.
    TransitionBuilder& when(std::string_view parameter, ConditionMode mode = ConditionMode::If,
                            float threshold = 0.0f);
    TransitionBuilder& exitTime(float normalizedTime);
    TransitionBuilder& duration(float seconds);
    TransitionBuilder& canTransitionToSelf(bool allowed = true);

  private:
    AnimatorTransition* target() const;

    AnimatorController* controller_;
    int layer_;
    int transition_;
};

}  // namespace dl
