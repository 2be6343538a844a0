/*
 * Runs one animator: it owns the parameter values, a player for each layer and the poses, while
 * the controller stays shared and read-only. Setters only change stored values; update then steps
 * the layer players, which read and consume the parameters, and blends their samples into one
 * pose. A rest value, layer weight or parameter set now therefore shows in the pose only after the
 * next update. Names are turned into indices through the controller on each call.
 */
#include "engine/animation/AnimatorInstance.h"

#include <algorithm>

namespace dl {

// controller_ is declared first and so initialised first; the other members read it rather than
// the argument, which may have been moved from.
AnimatorInstance::AnimatorInstance(std::shared_ptr<const AnimatorController> controller)
    : controller_(controller ? std::move(controller)
                             : std::make_shared<const AnimatorController>()),
      parameters_(controller_->parameters()),
      pose_(controller_->bindings().size()),
      layerPose_(controller_->bindings().size()),
      scratchA_(controller_->bindings().size()),
      scratchB_(controller_->bindings().size()) {
    for (const AnimatorLayer& layer : controller_->layers()) {
        // The player keeps a pointer to this layer, so the controller's layer list must not change
        // while the instance lives.
        layers_.emplace_back(layer);
        layerWeights_.push_back(std::clamp(layer.weight, 0.0f, 1.0f));
    }
    for (const AnimationBinding& binding : controller_->bindings()) {
        restValues_.push_back(binding.restValue);
    }
}

void AnimatorInstance::setTrigger(std::string_view name) {
    parameters_.setTrigger(parameter(name), true);
}

void AnimatorInstance::resetTrigger(std::string_view name) {
    parameters_.setTrigger(parameter(name), false);
}

void AnimatorInstance::setBool(std::string_view name, bool value) {
    parameters_.setBool(parameter(name), value);
}

void AnimatorInstance::setFloat(std::string_view name, float value) {
    parameters_.setFloat(parameter(name), value);
}

void AnimatorInstance::setInt(std::string_view name, int value) {
    parameters_.setInt(parameter(name), value);
}

bool AnimatorInstance::getBool(std::string_view name) const {
    return parameters_.getBool(parameter(name));
}

float AnimatorInstance::getFloat(std::string_view name) const {
    return parameters_.getFloat(parameter(name));
}

int AnimatorInstance::getInt(std::string_view name) const {
    return parameters_.getInt(parameter(name));
}

void AnimatorInstance::update(float dt) {
    // Negative or not-a-number frame times count as no time at all.
    float step = dt > 0.0f ? dt * speed_ : 0.0f;
    // Layers share one parameter set and run in index order, so a trigger consumed by a transition
    // in layer 0 is already gone when layer 1 looks at it.
    for (AnimatorLayerPlayer& layer : layers_) layer.update(step, parameters_);
    samplePose();
}

// Speed, layer weights and rest values are kept. With the pose cleared, output answers nothing
// until the next update.
void AnimatorInstance::reset() {
    parameters_.reset();
    for (AnimatorLayerPlayer& layer : layers_) layer.reset();
    pose_.clear();
}

void AnimatorInstance::samplePose() {
    pose_.clear();
    if (layers_.empty()) return;
    layers_[0].sample(restValues_, pose_, scratchA_, scratchB_);
    for (int i = 1; i < layerCount(); ++i) {
        float weight = layerWeights_[i];
        // Skipped rather than blended at zero, since a write would mark the binding as animated
        // even though this layer adds nothing to it.
        if (weight <= 0.0f) continue;
        layers_[i].sample(restValues_, layerPose_, scratchA_, scratchB_);
        // A higher layer overrides what it animates, mixed over the layers below by weight.
        for (int b : layerPose_.animated()) {
            // With 2 below, 6 in this layer and weight 0.25, the result is 2 + (6 - 2) * 0.25 = 3.
            float below = pose_.has(b) ? pose_.value(b) : restValues_[b];
            pose_.set(b, below + (layerPose_.value(b) - below) * weight);
        }
    }
}

const AnimatorState* AnimatorInstance::currentState(int layer) const {
    if (!validLayer(layer)) return nullptr;
    int state = layers_[layer].currentState();
    if (state < 0) return nullptr;
    return &controller_->layers()[layer].states[state];
}

std::int32_t AnimatorInstance::currentStateHash(int layer) const {
    const AnimatorState* state = currentState(layer);
    return state ? state->fullPathHash : 0;
}

std::int32_t AnimatorInstance::nextStateHash(int layer) const {
    if (!validLayer(layer)) return 0;
    int next = layers_[layer].nextState();
    return next < 0 ? 0 : controller_->layers()[layer].states[next].fullPathHash;
}

std::string_view AnimatorInstance::currentStateName(int layer) const {
    const AnimatorState* state = currentState(layer);
    return state ? std::string_view(state->name) : std::string_view();
}

float AnimatorInstance::normalizedTime(int layer) const {
    return validLayer(layer) ? layers_[layer].normalizedTime() : 0.0f;
}

bool AnimatorInstance::isInTransition(int layer) const {
    return validLayer(layer) && layers_[layer].inTransition();
}

void AnimatorInstance::setLayerWeight(int layer, float weight) {
    if (validLayer(layer) && layer > 0) layerWeights_[layer] = std::clamp(weight, 0.0f, 1.0f);
}

float AnimatorInstance::layerWeight(int layer) const {
    if (!validLayer(layer)) return 0.0f;
    return layer == 0 ? 1.0f : layerWeights_[layer];
}

void AnimatorInstance::setRestValue(int binding, float value) {
    if (binding >= 0 && binding < static_cast<int>(restValues_.size()))
        restValues_[binding] = value;
}

std::optional<float> AnimatorInstance::output(std::string_view path,
                                              std::string_view property) const {
    return output(controller_->bindingIndex(path, property));
}

std::optional<float> AnimatorInstance::output(int binding) const {
    if (binding < 0 || binding >= static_cast<int>(restValues_.size())) return std::nullopt;
    // Pose does not check its index, so the range test must come first.
    if (!pose_.has(binding)) return std::nullopt;
    return pose_.value(binding);
}

}  // namespace dl
