#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"

namespace dl {

// One animated property: the object at `path` below the animator's object ("" is the object
// itself, "Arm.L" a child, "Body/Arm.L" a grandchild) and a property name. Transform
// properties are localPosition.x/y/z, localEuler.x/y/z (degrees) and localScale.x/y/z; any
// other name is a free output ("ui.x", "ui.alpha") for UI widgets and renderers to read.
struct ClipCurve {
    std::string path;
    std::string property;
    AnimationCurve curve;
};

// A named set of curves over a fixed length. Shared between controllers and never changed
// once a controller holds it.
class AnimationClip {
  public:
    // A length of 0 takes the time of the latest key.
    AnimationClip(std::string name, float lengthSeconds, bool looping);

    AnimationClip& addCurve(std::string path, std::string property, std::vector<Keyframe> keys);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool looping() const { return looping_; }
    const std::vector<ClipCurve>& curves() const { return curves_; }

    // Where in the clip a state that has played for `time` seconds samples: wrapped for a
    // looping clip, held at the end for a one-shot.
    float localTime(float time) const;

  private:
    std::string name_;
    float length_;
    bool looping_;
    bool lengthFromKeys_;
    std::vector<ClipCurve> curves_;
};

}  // namespace dl
