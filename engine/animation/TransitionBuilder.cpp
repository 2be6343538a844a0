/*
 * Each chained call looks its transition up in the controller's definition and writes straight
 * into it, so there is no final build step and a repeated setter overwrites the earlier value.
 */
#include "engine/animation/TransitionBuilder.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/internal/AnimatorDefinition.h"

namespace dl {

TransitionBuilder::TransitionBuilder(AnimatorController& controller, int layer, int transition)
    : controller_(&controller), layer_(layer), transition_(transition) {}

AnimatorTransition* TransitionBuilder::target() const {
    // A negative index marks a transition that was not added; the null result turns each setter
    // into a no-op that still returns the builder for chaining.
    if (transition_ < 0) return nullptr;
    // Use this pointer at once and don't store it: adding a layer or transition can reallocate
    // these vectors and leave it dangling.
    return &controller_->definition_->layers[layer_].transitions[transition_];
}

TransitionBuilder& TransitionBuilder::when(std::string_view parameter, ConditionMode mode,
                                           float threshold) {
    if (AnimatorTransition* t = target()) {
        // Conditions accumulate, so two calls to when() leave two tests that must both hold.
        t->conditions.push_back(controller_->condition(parameter, mode, threshold));
    }
    return *this;
}

TransitionBuilder& TransitionBuilder::exitTime(float normalizedTime) {
    // Any value engages the optional, so exitTime(0.0f) is still an exit time, unlike never
    // calling this.
    if (AnimatorTransition* t = target()) t->exitTime = normalizedTime;
    return *this;
}

TransitionBuilder& TransitionBuilder::duration(float seconds) {
    if (AnimatorTransition* t = target()) t->duration = seconds;
    return *this;
}

TransitionBuilder& TransitionBuilder::canTransitionToSelf(bool allowed) {
    if (AnimatorTransition* t = target()) t->canTransitionToSelf = allowed;
    return *this;
}

}  // namespace dl
