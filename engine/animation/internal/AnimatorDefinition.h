#pragma once

#include <vector>

#include "engine/animation/AnimationBinding.h"
#include "engine/animation/internal/AnimatorLayer.h"
#include "engine/animation/internal/AnimatorParameter.h"
#include "engine/animation/internal/NameIndex.h"

namespace dl {

// What an AnimatorController defines, each list with its index by name: the parameters, the
// layers with their states and transitions, and every property the clips animate (a binding's
// key joins its path and property).
struct AnimatorDefinition {
    std::vector<AnimatorParameter> parameters;
    NameIndex parameterByName;
    std::vector<AnimatorLayer> layers;
    NameIndex layerByName;
    std::vector<AnimationBinding> bindings;
    NameIndex bindingByKey;
};

}  // namespace dl
