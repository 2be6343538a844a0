/*
 * Plays a shared controller for one object, keeping the parameter values, layer players, weights
 * and pose that belong to that object alone. An update first advances every layer with the same
 * time step and parameters, then samples the layers from the bottom up into one pose. Outputs are
 * read from that pose, so they change on update or reset and not when a parameter is set. Layer,
 * state and binding indices are those of the controller's definition.
 */
#include "engine/animation/AnimatorInstance.h"

#include <algorithm>

#include "engine/animation/internal/AnimatorDefinition.h"
#include "engine/animation/internal/AnimatorLayerPlayer.h"
#include "engine/animation/internal/AnimatorParameterValues.h"

namespace dl {

struct AnimatorInstance::Machines {
    explicit Machines(const AnimatorDefinition& definition) : parameters(definition.parameters) {
        // One player per layer in definition order, so a layer index fits the definition, the
        // players and the weights alike.
        for (const AnimatorLayer& layer : definition.layers) layers.emplace_back(layer);
    }

    AnimatorParameterValues parameters;
    std::vector<AnimatorLayerPlayer> layers;
};

AnimatorInstance::AnimatorInstance(std::shared_ptr<const AnimatorController> controller)
    : controller_(controller ? std::move(controller)
                             : std::make_shared<const AnimatorController>()),
      machines_(std::make_unique<Machines>(controller_->definition())),
      pose_(controller_->bindings().size()),
      layerPose_(controller_->bindings().size()),
      scratchA_(controller_->bindings().size()),
      scratchB_(controller_->bindings().size()) {
    for (const AnimatorLayer& layer : controller_->definition().layers) {
        layerWeights_.push_back(std::clamp(layer.weight, 0.0f, 1.0f));
    }
    for (const AnimationBinding& binding : controller_->bindings()) {
        // Copied per instance, so that setRestValue does not touch the shared controller.
        restValues_.push_back(binding.restValue);
    }
}

// The destructor and moves are defaulted here, where Machines is a complete type.
AnimatorInstance::~AnimatorInstance() = default;
AnimatorInstance::AnimatorInstance(AnimatorInstance&&) noexcept = default;
AnimatorInstance& AnimatorInstance::operator=(AnimatorInstance&&) noexcept = default;

void AnimatorInstance::setTrigger(std::string_view name) {
    machines_->parameters.setTrigger(parameter(name), true);
}

void AnimatorInstance::resetTrigger(std::string_view name) {
    machines_->parameters.setTrigger(parameter(name), false);
}

void AnimatorInstance::setBool(std::string_view name, bool value) {
    machines_->parameters.setBool(parameter(name), value);
}

void AnimatorInstance::setFloat(std::string_view name, float value) {
    machines_->parameters.setFloat(parameter(name), value);
}

void AnimatorInstance::setInt(std::string_view name, int value) {
    machines_->parameters.setInt(parameter(name), value);
}

bool AnimatorInstance::getBool(std::string_view name) const {
    return machines_->parameters.getBool(parameter(name));
}

float AnimatorInstance::getFloat(std::string_view name) const {
    return machines_->parameters.getFloat(parameter(name));
}

int AnimatorInstance::getInt(std::string_view name) const {
    return machines_->parameters.getInt(parameter(name));
}

void AnimatorInstance::update(float dt) {
    // Negative or not-a-number frame times count as no time at all.
    float step = dt > 0.0f ? dt * speed_ : 0.0f;
    for (AnimatorLayerPlayer& layer : machines_->layers) layer.update(step, machines_->parameters);
    samplePose();
}

void AnimatorInstance::reset() {
    machines_->parameters.reset();
    for (AnimatorLayerPlayer& layer : machines_->layers) layer.reset();
    // Until the next update, output() finds nothing. Layer weights, rest values and speed are not
    // reset.
    pose_.clear();
}

void AnimatorInstance::samplePose() {
    pose_.clear();
    std::vector<AnimatorLayerPlayer>& layers = machines_->layers;
    if (layers.empty()) return;
    // The base layer is written straight into the pose, without a weight. Layers are sampled one
    // after another, so they can share the scratch poses.
    layers[0].sample(restValues_, pose_, scratchA_, scratchB_);
    for (int i = 1; i < layerCount(); ++i) {
        float weight = layerWeights_[i];
        if (weight <= 0.0f) continue;
        layers[i].sample(restValues_, layerPose_, scratchA_, scratchB_);
        // A higher layer overrides what it animates, mixed over the layers below by weight.
        for (int b : layerPose_.animated()) {
            // With 2 below, 6 in this layer and a weight of 0.25, the result is 2 + (6 - 2) * 0.25
            // = 3. If no lower layer animates the binding, the mix starts from its rest value
            // instead: from 0 it gives 1.5.
            float below = pose_.has(b) ? pose_.value(b) : restValues_[b];
            pose_.set(b, below + (layerPose_.value(b) - below) * weight);
        }
    }
}

const AnimatorState* AnimatorInstance::currentState(int layer) const {
    if (!validLayer(layer)) return nullptr;
    int state = machines_->layers[layer].currentState();
    // A negative index means the layer is in no state, as when it has none. Otherwise the pointer
    // leads into the shared definition.
    if (state < 0) return nullptr;
    return &controller_->definition().layers[layer].states[state];
}

std::int32_t AnimatorInstance::currentStateHash(int layer) const {
    const AnimatorState* state = currentState(layer);
    return state ? state->fullPathHash : 0;
}

std::int32_t AnimatorInstance::nextStateHash(int layer) const {
    if (!validLayer(layer)) return 0;
    int next = machines_->layers[layer].nextState();
    // 0 stands for both a bad layer and a layer with no next state.
    return next < 0 ? 0 : controller_->definition().layers[layer].states[next].fullPathHash;
}

std::string_view AnimatorInstance::currentStateName(int layer) const {
    const AnimatorState* state = currentState(layer);
    // The view refers to the name held by the controller, so it must not outlive that.
    return state ? std::string_view(state->name) : std::string_view();
}

float AnimatorInstance::normalizedTime(int layer) const {
    return validLayer(layer) ? machines_->layers[layer].normalizedTime() : 0.0f;
}

bool AnimatorInstance::isInTransition(int layer) const {
    return validLayer(layer) && machines_->layers[layer].inTransition();
}

void AnimatorInstance::setLayerWeight(int layer, float weight) {
    // Layer 0 is left out because samplePose applies it in full whatever its weight.
    if (validLayer(layer) && layer > 0) layerWeights_[layer] = std::clamp(weight, 0.0f, 1.0f);
}

float AnimatorInstance::layerWeight(int layer) const {
    if (!validLayer(layer)) return 0.0f;
    // Reports what samplePose uses, even if the definition gave layer 0 another weight.
    return layer == 0 ? 1.0f : layerWeights_[layer];
}

void AnimatorInstance::setRestValue(int binding, float value) {
    // An index of -1 from a failed binding lookup is ignored. A new value shows in the pose only
    // after the next sampling.
    if (binding >= 0 && binding < static_cast<int>(restValues_.size()))
        restValues_[binding] = value;
}

std::optional<float> AnimatorInstance::output(std::string_view path,
                                              std::string_view property) const {
    // Each call builds a key and looks it up; a frequent reader can get the index once from the
    // controller and use the overload below.
    return output(controller_->bindingIndex(path, property));
}

std::optional<float> AnimatorInstance::output(int binding) const {
    if (binding < 0 || binding >= static_cast<int>(restValues_.size())) return std::nullopt;
    // An empty result tells a binding that nothing animates now from one animated to 0.
    if (!pose_.has(binding)) return std::nullopt;
    return pose_.value(binding);
}

}  // namespace dl
