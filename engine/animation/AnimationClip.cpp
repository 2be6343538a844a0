/*
 * Gathers curves under one clip length and maps play time to a time within that length.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace dl {

AnimationClip::AnimationClip(std::string name, float lengthSeconds, bool looping)
    : name_(std::move(name)),
      length_(std::max(lengthSeconds, 0.0f)),
      looping_(looping),
      lengthFromKeys_(!(lengthSeconds > 0.0f)) {}

AnimationClip& AnimationClip::addCurve(std::string path, std::string property,
                                       std::vector<Keyframe> keys) {
    AnimationCurve curve(std::move(keys));
    // Must read the curve before it is moved below. Without a given length, curves ending at 1.5
    // and 2 seconds make the clip 2 seconds long.
    if (lengthFromKeys_) length_ = std::max(length_, curve.endTime());
    curves_.push_back({std::move(path), std::move(property), std::move(curve)});
    return *this;
}

float AnimationClip::localTime(float time) const {
    // Also keeps fmod from a zero divisor, which would give NaN.
    if (length_ <= 0.0f) return 0.0f;
    if (!looping_) return std::clamp(time, 0.0f, length_);
    float wrapped = std::fmod(time, length_);
    // fmod keeps the sign: in a 2-second loop, 5 gives 1 and -0.5 becomes 1.5.
    return wrapped < 0.0f ? wrapped + length_ : wrapped;
}

}  // namespace dl
