/*
 * Plays one layer's state machine over a layer definition it points to but does not own. update
 * moves the clocks, finishes a cross-fade that is due, then looks for at most one transition to
 * start; sample only reads the result and turns it into values. While fading_ is set, current_ is
 * the state being left and next_ the one being entered; otherwise next_ is not used.
 */
#include "engine/animation/internal/AnimatorLayerPlayer.h"

#include <algorithm>
#include <cmath>

namespace dl {

AnimatorLayerPlayer::AnimatorLayerPlayer(const AnimatorLayer& layer) : layer_(&layer) {
    reset();
}

void AnimatorLayerPlayer::reset() {
    current_ = {layer_->defaultState, 0.0f, 0.0f};
    next_ = {};
    fading_ = false;
    fadeElapsed_ = 0.0f;
    fadeDuration_ = 0.0f;
}

void AnimatorLayerPlayer::update(float dt, AnimatorParameterValues& parameters) {
    if (current_.state < 0) return;  // a layer without states
    advance(current_, dt);
    if (fading_) {
        advance(next_, dt);
        fadeElapsed_ += dt;
        if (fadeElapsed_ >= fadeDuration_) {
            // next_ carries its clock over, so the new state goes on from where the fade left it.
            // With fading_ now off, a transition may fire in this same update.
            current_ = next_;
            fading_ = false;
        }
    }
    // No transition interrupts a running fade, and this layer consumes no triggers meanwhile.
    if (fading_) return;
    if (const AnimatorTransition* transition = firstFiring(parameters)) {
        parameters.consumeTriggers(transition->conditions);
        start(*transition);
    }
}

void AnimatorLayerPlayer::advance(Playback& playback, float dt) const {
    playback.previousTime = playback.time;
    playback.time += dt * layer_->states[playback.state].speed;
}

float AnimatorLayerPlayer::normalized(const Playback& playback, float time) const {
    if (playback.state < 0) return 0.0f;
    return time / layer_->states[playback.state].cycleLength();
}

bool AnimatorLayerPlayer::exitTimeReached(float exitTime) const {
    float now = normalized(current_, current_.time);
    const AnimatorState& state = layer_->states[current_.state];
    bool loops = state.clip && state.clip->looping();
    // One-shot states, and exit times of a full cycle or more, compare against total time: 2.5
    // means halfway through the third cycle.
    if (!loops || exitTime >= 1.0f) return now >= exitTime;
    // Late in any cycle, or a cycle's exit point was stepped over by this update's advance.
    float before = normalized(current_, current_.previousTime);
    // With exit time 0.9, a step from 0.85 to 1.05 leaves a fraction of only 0.05, but floor(0.15)
    // = 0 is above floor(-0.05) = -1, so the stepped-over test catches it.
    bool lateInCycle = now - std::floor(now) >= exitTime;
    bool steppedOver =
        now >= exitTime && std::floor(now - exitTime) > std::floor(before - exitTime);
    return lateInCycle || steppedOver;
}

bool AnimatorLayerPlayer::canFire(const AnimatorTransition& transition,
                                  const AnimatorParameterValues& parameters) const {
    if (transition.exitTime && !exitTimeReached(*transition.exitTime)) return false;
    return parameters.allHold(transition.conditions);
}

const AnimatorTransition* AnimatorLayerPlayer::firstFiring(
    const AnimatorParameterValues& parameters) const {
    for (int index : layer_->anyStateTransitions) {
        const AnimatorTransition& transition = layer_->transitions[index];
        // Without this skip, an any-state transition whose conditions keep holding would restart
        // its own destination again and again.
        if (transition.to == current_.state && !transition.canTransitionToSelf) continue;
        if (canFire(transition, parameters)) return &transition;
    }
    for (int index : layer_->states[current_.state].transitions) {
        const AnimatorTransition& transition = layer_->transitions[index];
        if (canFire(transition, parameters)) return &transition;
    }
    return nullptr;
}

void AnimatorLayerPlayer::start(const AnimatorTransition& transition) {
    Playback destination{transition.to, 0.0f, 0.0f};
    // This case also keeps fadeDuration_ above zero whenever fading_ is set, which the division in
    // sample needs.
    if (transition.duration <= 0.0f) {
        current_ = destination;
        return;
    }
    next_ = destination;
    fading_ = true;
    fadeElapsed_ = 0.0f;
    fadeDuration_ = transition.duration;
}

void AnimatorLayerPlayer::sampleState(const Playback& playback, Pose& out) const {
    out.clear();
    if (playback.state < 0) return;
    const AnimatorState& state = layer_->states[playback.state];
    if (!state.clip) return;
    float at = state.clip->localTime(playback.time);
    const std::vector<ClipCurve>& curves = state.clip->curves();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        out.set(state.bindingOfCurve[i], curves[i].curve.evaluate(at));
    }
}

void AnimatorLayerPlayer::sample(std::span<const float> restValues, Pose& out, Pose& scratchA,
                                 Pose& scratchB) const {
    if (!fading_) {
        sampleState(current_, out);
        return;
    }
    // The three poses must be distinct objects, since out is cleared after both scratch poses are
    // filled.
    sampleState(current_, scratchA);
    sampleState(next_, scratchB);
    out.clear();
    float w = std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
    auto valueOr = [&](const Pose& pose, int b) {
        return pose.has(b) ? pose.value(b) : restValues[b];
    };
    auto mix = [&](int b) {
        float from = valueOr(scratchA, b);
        out.set(b, from + (valueOr(scratchB, b) - from) * w);
    };
    for (int b : scratchA.animated()) mix(b);
    for (int b : scratchB.animated()) {
        // Bindings in both poses were mixed above. One that only the destination animates starts
        // from rest: rest 1, destination 3 and w 0.5 give 2.
        if (!scratchA.has(b)) mix(b);
    }
}

}  // namespace dl
