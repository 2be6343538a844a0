#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace dl {

struct AnimatorState {
    std::string name;                           // short name ("Run")
    std::int32_t fullPathHash = 0;              // stateNameHash("Base Layer.Run")
    std::shared_ptr<const AnimationClip> clip;  // may be empty: the state then lasts 1 s
    float speed = 1.0f;
    std::vector<int> bindingOfCurve;  // controller binding index for each curve of the clip
    std::vector<int> transitions;     // indices into the layer's transitions, in order added

    // Seconds per normalised unit of time.
    float cycleLength() const;
};

}  // namespace dl
