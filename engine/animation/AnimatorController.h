#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationBinding.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorCondition.h"
#include "engine/animation/TransitionBuilder.h"

namespace dl {

struct AnimatorDefinition;
struct AnimatorParameter;

// The shared definition of an animator: parameters, layers of states and transitions, and
// the table of every property its clips animate. Scene content builds one, then hands it to
// any number of AnimatorInstances as a shared_ptr<const AnimatorController>; it must not be
// changed after that.
//
//   auto c = std::make_shared<AnimatorController>();   // has layer 0, "Base Layer"
//   c->addTrigger("Jump");
//   int run = c->addState(0, "Run", runClip);
//   int jump = c->addState(0, "Jump", jumpClip);
//   c->addTransition(0, run, jump).when("Jump").duration(0.1f);
//   c->addTransition(0, jump, run).exitTime(1.0f).duration(0.2f);
//   c->addTransition(0, kAnyState, dead).when("CrashBack");
//
// Mistakes in the definition (unknown names, bad indices) are logged once, here, and leave
// out the offending part; nothing fails at run time.
class AnimatorController {
  public:
    AnimatorController();
    ~AnimatorController();
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    // Each returns the parameter's index; a name already in use keeps its first definition.
    int addTrigger(std::string name);
    int addBool(std::string name, bool initial = false);
    int addFloat(std::string name, float initial = 0.0f);
    int addInt(std::string name, int initial = 0);

    int addLayer(std::string name, float weight = 1.0f);
    // The first state of a layer becomes its entry state. A name already used in the layer
    // returns the existing state. -1 for a bad layer.
    int addState(int layer, std::string name, std::shared_ptr<const AnimationClip> clip = nullptr,
                 float speed = 1.0f);
    void setDefaultState(int layer, int state);
    // From a state of the layer, or from any state (kAnyState); see AnimatorTransition for
    // when it fires. Transitions of one source are tried in the order added.
    TransitionBuilder addTransition(int layer, int from, int to);

    // A condition on a parameter by name (index -1, never holding, if unknown).
    AnimatorCondition condition(std::string_view parameter, ConditionMode mode,
                                float threshold) const;

    int parameterIndex(std::string_view name) const;
    int layerIndex(std::string_view name) const;
    int stateIndex(int layer, std::string_view name) const;
    int bindingIndex(std::string_view path, std::string_view property) const;

    // Every property the clips animate; a binding index is a position here.
    const std::vector<AnimationBinding>& bindings() const;
    // The parameters, layers and bindings as the module's players read them.
    const AnimatorDefinition& definition() const { return *definition_; }

  private:
    friend class TransitionBuilder;

    int addParameter(AnimatorParameter parameter);
    int bindingFor(const std::string& path, const std::string& property);
    bool validState(int layer, int state) const;

    std::unique_ptr<AnimatorDefinition> definition_;
};

}  // namespace dl
