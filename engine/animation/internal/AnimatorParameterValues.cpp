/*
 * Holds the current value of each parameter beside a borrowed list of definitions, and tests
 * transition conditions against those values. The definition at an index decides which field of
 * the value is live, so accessors check the type before touching it. Testing changes nothing;
 * clearing triggers is a separate call, so a caller can try several transitions before spending
 * one.
 */
#include "engine/animation/internal/AnimatorParameterValues.h"

namespace dl {

// The list is kept by pointer and must outlive this object. Values are sized once here, so a
// parameter appended to the list later has no value and its index fails the range checks.
AnimatorParameterValues::AnimatorParameterValues(const std::vector<AnimatorParameter>& parameters)
    : parameters_(&parameters), values_(parameters.size()) {
    reset();
}

void AnimatorParameterValues::reset() {
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const AnimatorParameter& p = (*parameters_)[i];
        // Only a Bool takes defaultBool, so a trigger starts cleared even when its definition sets
        // that field.
        values_[i] = {p.type == AnimatorParameterType::Bool && p.defaultBool, p.defaultFloat,
                      p.defaultInt};
    }
}

bool AnimatorParameterValues::is(int index, AnimatorParameterType type) const {
    return index >= 0 && index < static_cast<int>(values_.size()) &&
           (*parameters_)[index].type == type;
}

void AnimatorParameterValues::setTrigger(int index, bool set) {
    if (is(index, AnimatorParameterType::Trigger)) values_[index].b = set;
}

void AnimatorParameterValues::setBool(int index, bool value) {
    if (is(index, AnimatorParameterType::Bool)) values_[index].b = value;
}

void AnimatorParameterValues::setFloat(int index, float value) {
    if (is(index, AnimatorParameterType::Float)) values_[index].f = value;
}

void AnimatorParameterValues::setInt(int index, int value) {
    if (is(index, AnimatorParameterType::Int)) values_[index].i = value;
}

bool AnimatorParameterValues::getBool(int index) const {
    bool flag = is(index, AnimatorParameterType::Bool) || is(index, AnimatorParameterType::Trigger);
    return flag && values_[index].b;
}

float AnimatorParameterValues::getFloat(int index) const {
    return is(index, AnimatorParameterType::Float) ? values_[index].f : 0.0f;
}

int AnimatorParameterValues::getInt(int index) const {
    return is(index, AnimatorParameterType::Int) ? values_[index].i : 0;
}

bool AnimatorParameterValues::holdsNumber(const AnimatorCondition& condition, float value) const {
    switch (condition.mode) {
        case ConditionMode::Greater:
            return value > condition.threshold;
        case ConditionMode::Less:
            return value < condition.threshold;
        case ConditionMode::Equals:
            return value == condition.threshold;
        case ConditionMode::NotEqual:
            return value != condition.threshold;
        // If and IfNot don't apply to numbers, so such a condition never holds.
        default:
            return false;
    }
}

bool AnimatorParameterValues::holds(const AnimatorCondition& condition) const {
    int index = condition.parameter;
    // A condition on an unknown parameter, such as index -1, never holds and so makes allHold
    // fail.
    if (index < 0 || index >= static_cast<int>(values_.size())) return false;
    const Value& v = values_[index];
    switch ((*parameters_)[index].type) {
        case AnimatorParameterType::Trigger:
            // IfNot never holds for a trigger, even a cleared one.
            return condition.mode == ConditionMode::If && v.b;
        case AnimatorParameterType::Bool:
            if (condition.mode == ConditionMode::If) return v.b;
            return condition.mode == ConditionMode::IfNot && !v.b;
        case AnimatorParameterType::Float:
            // Equality on floats is not offered: a fading value would almost never hit it.
            if (condition.mode == ConditionMode::Equals ||
                condition.mode == ConditionMode::NotEqual)
                return false;
            // The comparisons are strict: at a threshold of 0.5, a value of 0.5 is neither Greater
            // nor Less.
            return holdsNumber(condition, v.f);
        case AnimatorParameterType::Int:
            // Integral thresholds are exact in a float; a fractional one compares as given.
            return holdsNumber(condition, static_cast<float>(v.i));
    }
    return false;
}

bool AnimatorParameterValues::allHold(std::span<const AnimatorCondition> conditions) const {
    // An empty list holds, which lets a transition without conditions through.
    for (const AnimatorCondition& c : conditions) {
        if (!holds(c)) return false;
    }
    return true;
}

void AnimatorParameterValues::consumeTriggers(std::span<const AnimatorCondition> conditions) {
    // Bools tested by the same conditions keep their values, because setTrigger ignores other
    // types.
    for (const AnimatorCondition& c : conditions) setTrigger(c.parameter, false);
}

}  // namespace dl
