#pragma once

#include <vector>

namespace dl {

struct Keyframe {
    float time = 0.0f;  // seconds from the start of the clip
    float value = 0.0f;
};

// A float over time, linear between keys and held flat before the first and after the last.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys may come in any order; equal times keep their given order (a step in the curve).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float evaluate(float time) const;  // 0 for a curve without keys
    float endTime() const;             // time of the last key, 0 without keys
    const std::vector<Keyframe>& keys() const { return keys_; }

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace dl
