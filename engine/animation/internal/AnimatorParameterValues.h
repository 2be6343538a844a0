#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimatorCondition.h"
#include "engine/animation/internal/AnimatorParameter.h"

namespace dl {

// The current values of one animator's parameters, indexed like the controller's list.
// Setters ignore an index out of range or a parameter of another type.
class AnimatorParameterValues {
  public:
    explicit AnimatorParameterValues(const std::vector<AnimatorParameter>& parameters);

    void reset();  // every parameter back to its default, every trigger cleared

    void setTrigger(int index, bool set);
    void setBool(int index, bool value);
    void setFloat(int index, float value);
    void setInt(int index, int value);
    bool getBool(int index) const;  // also whether a trigger is set
    float getFloat(int index) const;
    int getInt(int index) const;

    bool holds(const AnimatorCondition& condition) const;
    bool allHold(std::span<const AnimatorCondition> conditions) const;
    void consumeTriggers(std::span<const AnimatorCondition> conditions);

  private:
    struct Value {
        bool b = false;
        float f = 0.0f;
        int i = 0;
    };
    bool is(int index, AnimatorParameterType type) const;
    bool holdsNumber(const AnimatorCondition& condition, float value) const;

    const std::vector<AnimatorParameter>* parameters_;
    std::vector<Value> values_;
};

}  // namespace dl
