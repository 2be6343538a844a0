#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Pose.h"

namespace dl {

struct AnimatorState;

// One running animator over a shared controller: parameter values, each layer's state
// machine and the pose they produce. Names that the controller does not know are ignored,
// as are layer indices out of range (queries then answer 0 / false).
//
// update(dt): each layer advances its clocks, then may fire one transition on the parameters
// as they stand (a trigger set before the call is seen by it), then the pose is sampled. A
// transition without cross-fade thus shows in currentStateHash right after that update.
class AnimatorInstance {
  public:
    // A null controller acts as one with a single empty layer.
    explicit AnimatorInstance(std::shared_ptr<const AnimatorController> controller);
    ~AnimatorInstance();
    AnimatorInstance(AnimatorInstance&&) noexcept;
    AnimatorInstance& operator=(AnimatorInstance&&) noexcept;

    // A set trigger stays set until a transition testing it fires or it is reset.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    void setFloat(std::string_view name, float value);
    void setInt(std::string_view name, int value);
    bool getBool(std::string_view name) const;  // also whether a trigger is set
    float getFloat(std::string_view name) const;
    int getInt(std::string_view name) const;

    void update(float dt);  // dt in seconds; negative or NaN counts as 0
    // Every layer back to its entry state and every parameter to its default.
    void reset();

    int layerCount() const { return static_cast<int>(layerWeights_.size()); }
    // stateNameHash of "<layer name>.<state name>"; 0 for a layer without states.
    std::int32_t currentStateHash(int layer) const;
    // The destination of the running cross-fade, 0 when none runs.
    std::int32_t nextStateHash(int layer) const;
    std::string_view currentStateName(int layer) const;  // short name, "" if none
    // Seconds in the current state over its clip's length (1 s without a clip); keeps growing
    // past 1 whether or not the clip loops.
    float normalizedTime(int layer) const;
    bool isInTransition(int layer) const;

    void setLayerWeight(int layer, float weight);  // clamped to [0, 1]; layer 0 is always 1
    float layerWeight(int layer) const;
    void setSpeed(float speed) { speed_ = speed; }  // multiplies dt; 1 by default
    float speed() const { return speed_; }

    // The value a binding blends from or to when only one side of a cross-fade, or no lower
    // layer, animates it. The owner sets the object's own values here (e.g. its initial
    // local position) so that states without a curve for it leave it where it was.
    void setRestValue(int binding, float value);

    // The latest update's pose: the bindings animated by some layer and their values.
    const Pose& pose() const { return pose_; }
    // A binding's value from the latest update, or nothing if no state animated it.
    std::optional<float> output(std::string_view path, std::string_view property) const;
    std::optional<float> output(int binding) const;

    const AnimatorController& controller() const { return *controller_; }

  private:
    int parameter(std::string_view name) const { return controller_->parameterIndex(name); }
    const AnimatorState* currentState(int layer) const;
    bool validLayer(int layer) const { return layer >= 0 && layer < layerCount(); }
    void samplePose();

    // The parameters' values and each layer's state machine.
    struct Machines;

    std::shared_ptr<const AnimatorController> controller_;
    std::unique_ptr<Machines> machines_;
    std::vector<float> layerWeights_;  // one per layer
    std::vector<float> restValues_;
    float speed_ = 1.0f;
    Pose pose_;
    Pose layerPose_;
    Pose scratchA_;
    Pose scratchB_;
};

}  // namespace dl
