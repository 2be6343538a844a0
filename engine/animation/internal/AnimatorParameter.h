#pragma once

#include <string>

namespace dl {

enum class AnimatorParameterType { Trigger, Bool, Float, Int };

// A named input of a controller. A trigger is a bool that a firing transition clears.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    bool defaultBool = false;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
};

}  // namespace dl
