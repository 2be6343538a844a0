/*
 * Turns the property names of animation curves into bindings with a transform channel and a rest
 * value. makeBinding() resolves the name once, so that later code can use the channel instead of
 * comparing text.
 */
#include "engine/animation/AnimationBinding.h"

#include <array>
#include <utility>

namespace dl {

TransformChannel transformChannelOf(std::string_view property) {
    static constexpr std::array<std::pair<std::string_view, TransformChannel>, 9> kChannels{{
        {"localPosition.x", TransformChannel::PositionX},
        {"localPosition.y", TransformChannel::PositionY},
        {"localPosition.z", TransformChannel::PositionZ},
        {"localEuler.x", TransformChannel::EulerX},
        {"localEuler.y", TransformChannel::EulerY},
        {"localEuler.z", TransformChannel::EulerZ},
        {"localScale.x", TransformChannel::ScaleX},
        {"localScale.y", TransformChannel::ScaleY},
        {"localScale.z", TransformChannel::ScaleZ},
    }};
    for (const auto& [name, channel] : kChannels) {
        // The whole name must match, including case: "localScale" without an axis falls through to
        // Free.
        if (name == property) return channel;
    }
    return TransformChannel::Free;
}

AnimationBinding makeBinding(std::string path, std::string property) {
    TransformChannel channel = transformChannelOf(property);
    bool isScale = channel == TransformChannel::ScaleX || channel == TransformChannel::ScaleY ||
                   channel == TransformChannel::ScaleZ;
    // "localScale.y" rests at 1, since a scale of 0 would flatten the object; "localPosition.x"
    // and "ui.alpha" rest at 0.
    return {std::move(path), std::move(property), channel, isScale ? 1.0f : 0.0f};
}

}  // namespace dl
