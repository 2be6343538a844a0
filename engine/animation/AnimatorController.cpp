/*
 * Builds the tables that running animators read: parameters, layers with their states and
 * transitions, and the bindings their clips animate. Names are resolved to vector positions while
 * the definition is built, and those positions are what states, transitions and conditions store.
 * Parameters, layers, states and bindings are added in one way: a name table is offered the next
 * free position, and an entry is appended only if that position comes back. Layers must exist
 * before their states, and states before the transitions that join them.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/StateNameHash.h"
#include "engine/animation/internal/AnimatorDefinition.h"
#include "engine/core/Log.h"

namespace dl {
namespace {

// Paths and property names never contain control characters, so this joins them unambiguously.
std::string bindingKey(std::string_view path, std::string_view property) {
    std::string key;
    // The extra character is the separator, so the two appends and the push fit in one allocation.
    key.reserve(path.size() + property.size() + 1);
    key.append(path).push_back('\x1f');
    key.append(property);
    return key;
}

}  // namespace

AnimatorController::AnimatorController() : definition_(std::make_unique<AnimatorDefinition>()) {
    // Layer 0 exists from the start, so states can be added to it without calling addLayer.
    addLayer("Base Layer");
}

// Defined here because the unique_ptr needs the complete AnimatorDefinition to delete it, and the
// header only declares that type.
AnimatorController::~AnimatorController() = default;

const std::vector<AnimationBinding>& AnimatorController::bindings() const {
    return definition_->bindings;
}

int AnimatorController::addParameter(AnimatorParameter parameter) {
    std::vector<AnimatorParameter>& parameters = definition_->parameters;
    const int next = static_cast<int>(parameters.size());
    const int index = definition_->parameterByName.insert(parameter.name, next);
    // With two parameters stored, a new name gets index 2 and is appended; a repeated name gets 0
    // or 1 back, and the new type and default are dropped. Table and vector must grow together or
    // later indices would point at the wrong entry.
    if (index == next) parameters.push_back(std::move(parameter));
    return index;
}

int AnimatorController::addTrigger(std::string name) {
    return addParameter({.name = std::move(name), .type = AnimatorParameterType::Trigger});
}

int AnimatorController::addBool(std::string name, bool initial) {
    return addParameter(
        {.name = std::move(name), .type = AnimatorParameterType::Bool, .defaultBool = initial});
}

int AnimatorController::addFloat(std::string name, float initial) {
    return addParameter(
        {.name = std::move(name), .type = AnimatorParameterType::Float, .defaultFloat = initial});
}

int AnimatorController::addInt(std::string name, int initial) {
    return addParameter(
        {.name = std::move(name), .type = AnimatorParameterType::Int, .defaultInt = initial});
}

int AnimatorController::addLayer(std::string name, float weight) {
    std::vector<AnimatorLayer>& layers = definition_->layers;
    const int next = static_cast<int>(layers.size());
    const int index = definition_->layerByName.insert(name, next);
    // For a repeated name the weight passed in is ignored and the existing layer keeps its own.
    if (index != next) return index;
    AnimatorLayer layer;
    layer.name = std::move(name);
    layer.weight = weight;
    layers.push_back(std::move(layer));
    return index;
}

int AnimatorController::addState(int layerIndex, std::string name,
                                 std::shared_ptr<const AnimationClip> clip, float speed) {
    if (layerIndex < 0 || layerIndex >= static_cast<int>(definition_->layers.size())) {
        Log::line("Animator: no layer " + std::to_string(layerIndex) + " for state " + name);
        return -1;
    }
    AnimatorLayer& layer = definition_->layers[layerIndex];
    // Names are unique per layer only, so two layers may each have a "Run" at different indices.
    int index = layer.stateByName.insert(name, static_cast<int>(layer.states.size()));
    if (index != static_cast<int>(layer.states.size())) return index;

    AnimatorState state;
    // The hash covers layer and state name, as in "Base Layer.Run", and has to be taken before
    // name is moved from on the next line.
    state.fullPathHash = stateNameHash(layer.name + "." + name);
    state.name = std::move(name);
    state.speed = speed;
    if (clip) {
        for (const ClipCurve& curve : clip->curves()) {
            // Entry i belongs to curve i of the clip, so the order must match clip->curves().
            // States whose clips animate the same path and property get the same binding index,
            // which lets their values blend.
            state.bindingOfCurve.push_back(bindingFor(curve.path, curve.property));
        }
    }
    state.clip = std::move(clip);
    layer.states.push_back(std::move(state));
    // A negative default means the layer has no entry state yet, so only the first state added
    // sets it here.
    if (layer.defaultState < 0) layer.defaultState = index;
    return index;
}

void AnimatorController::setDefaultState(int layer, int state) {
    // A bad index leaves the earlier entry state in place.
    if (!validState(layer, state)) {
        Log::line("Animator: no state " + std::to_string(state) + " to enter layer " +
                  std::to_string(layer) + " with");
        return;
    }
    definition_->layers[layer].defaultState = state;
}

TransitionBuilder AnimatorController::addTransition(int layerIndex, int from, int to) {
    // kAnyState is not a position in states, so it skips the check on the source. The check on the
    // target still catches a bad layer.
    bool fromOk = from == kAnyState || validState(layerIndex, from);
    if (!fromOk || !validState(layerIndex, to)) {
        Log::line("Animator: transition " + std::to_string(from) + " -> " + std::to_string(to) +
                  " in layer " + std::to_string(layerIndex) + " names a missing state");
        return TransitionBuilder(*this, layerIndex, -1);
    }
    AnimatorLayer& layer = definition_->layers[layerIndex];
    // The transition is stored once in the layer, and its source keeps only this index. Indices
    // stay correct when the vector reallocates, and appending them keeps the order in which
    // transitions were added.
    int index = static_cast<int>(layer.transitions.size());
    if (from == kAnyState) {
        layer.anyStateTransitions.push_back(index);
    } else {
        layer.states[from].transitions.push_back(index);
    }
    AnimatorTransition transition;
    transition.from = from;
    transition.to = to;
    layer.transitions.push_back(std::move(transition));
    return TransitionBuilder(*this, layerIndex, index);
}

AnimatorCondition AnimatorController::condition(std::string_view parameter, ConditionMode mode,
                                                float threshold) const {
    int index = parameterIndex(parameter);
    if (index < 0) {
        Log::line("Animator: condition on unknown parameter " + std::string(parameter));
    }
    // The condition is returned even for an unknown name, carrying the index -1.
    return {index, mode, threshold};
}

int AnimatorController::parameterIndex(std::string_view name) const {
    return definition_->parameterByName.find(name);
}

int AnimatorController::layerIndex(std::string_view name) const {
    return definition_->layerByName.find(name);
}

int AnimatorController::stateIndex(int layer, std::string_view name) const {
    // Unlike addState, a bad layer is not logged here, so this can be used to probe.
    if (layer < 0 || layer >= static_cast<int>(definition_->layers.size())) return -1;
    return definition_->layers[layer].stateByName.find(name);
}

int AnimatorController::bindingIndex(std::string_view path, std::string_view property) const {
    return definition_->bindingByKey.find(bindingKey(path, property));
}

int AnimatorController::bindingFor(const std::string& path, const std::string& property) {
    std::vector<AnimationBinding>& bindings = definition_->bindings;
    const int next = static_cast<int>(bindings.size());
    const int index = definition_->bindingByKey.insert(bindingKey(path, property), next);
    // The number of bindings fixes the size of every instance's poses when it is constructed, so a
    // binding added after that would lie outside them.
    if (index == next) bindings.push_back(makeBinding(path, property));
    return index;
}

bool AnimatorController::validState(int layer, int state) const {
    const std::vector<AnimatorLayer>& layers = definition_->layers;
    // The layer is checked first because the && must stop before layers[layer] is read with a bad
    // index.
    return layer >= 0 && layer < static_cast<int>(layers.size()) && state >= 0 &&
           state < static_cast<int>(layers[layer].states.size());
}

}  // namespace dl
