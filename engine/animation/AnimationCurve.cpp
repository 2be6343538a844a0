/*
 * Sorts the keys once at construction, because the binary search in evaluate() and the lookup in
 * endTime() both rely on time order.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace dl {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The checks above ensure that a later key exists and has one before it, so both iterators are
    // valid.
    auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *after;
    const Keyframe& a = *(after - 1);
    // a.time <= time < b.time here, so the span is never zero.
    float t = (time - a.time) / (b.time - a.time);
    // With keys (0, 10) and (2, 20), time 0.5 gives t = 0.25 and a value of 12.5.
    return a.value + (b.value - a.value) * t;
}

float AnimationCurve::endTime() const {
    return keys_.empty() ? 0.0f : keys_.back().time;
}

}  // namespace dl
