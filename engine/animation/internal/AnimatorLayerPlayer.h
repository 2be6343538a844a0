#pragma once

#include <span>

#include "engine/animation/Pose.h"
#include "engine/animation/internal/AnimatorLayer.h"
#include "engine/animation/internal/AnimatorParameterValues.h"

namespace dl {

// Runs one layer's state machine: the current state's clock, at most one cross-fade, and the
// choice of the next transition. While a cross-fade runs the source stays the current state
// and no other transition is considered; pending triggers wait for it to finish.
class AnimatorLayerPlayer {
  public:
    explicit AnimatorLayerPlayer(const AnimatorLayer& layer);

    void reset();  // the entry state from its start, no cross-fade

    // Advances the clocks by dt seconds (already scaled by the animator's speed), finishes a
    // cross-fade that has run its duration, then fires at most one transition: any-state
    // transitions first, then the current state's own, each list in the order defined.
    void update(float dt, AnimatorParameterValues& parameters);

    // Writes the layer's pose into `out` (cleared first). Bindings animated by only one side of
    // a cross-fade blend against their rest value. The scratch poses are working space.
    void sample(std::span<const float> restValues, Pose& out, Pose& scratchA, Pose& scratchB) const;

    int currentState() const { return current_.state; }
    int nextState() const { return fading_ ? next_.state : -1; }
    float normalizedTime() const { return normalized(current_, current_.time); }
    bool inTransition() const { return fading_; }

  private:
    struct Playback {
        int state = -1;
        float time = 0.0f;          // seconds played, scaled by the state's speed
        float previousTime = 0.0f;  // before the latest update, to catch exit times stepped over
    };

    void advance(Playback& playback, float dt) const;
    float normalized(const Playback& playback, float time) const;
    bool exitTimeReached(float exitTime) const;
    bool canFire(const AnimatorTransition& transition,
                 const AnimatorParameterValues& parameters) const;
    const AnimatorTransition* firstFiring(const AnimatorParameterValues& parameters) const;
    void start(const AnimatorTransition& transition);
    void sampleState(const Playback& playback, Pose& out) const;

    const AnimatorLayer* layer_;
    Playback current_;
    Playback next_;
    bool fading_ = false;
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
};

}  // namespace dl
