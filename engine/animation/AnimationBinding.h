#pragma once

#include <string>
#include <string_view>

namespace dl {

// The transform property a curve drives, or Free for an output that others read by name.
enum class TransformChannel {
    Free,
    PositionX,
    PositionY,
    PositionZ,
    EulerX,
    EulerY,
    EulerZ,  // degrees
    ScaleX,
    ScaleY,
    ScaleZ,
};

TransformChannel transformChannelOf(std::string_view property);

// One distinct (path, property) pair animated by any clip of a controller. Poses are arrays
// indexed by binding, so states with different clips blend value by value.
struct AnimationBinding {
    std::string path;
    std::string property;
    TransformChannel channel = TransformChannel::Free;
    // What a pose holds for this binding when a state does not animate it but the state it
    // blends with does: 1 for scale, 0 otherwise, until the owner of the pose sets the
    // object's actual value.
    float restValue = 0.0f;
};

AnimationBinding makeBinding(std::string path, std::string property);

}  // namespace dl
