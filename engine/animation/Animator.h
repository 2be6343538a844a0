#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorInstance.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace dl {

class Transform;

// The animator on a scene object: a running state machine over a shared controller whose
// pose drives the transforms below the object, found by relative path ("" is the object
// itself). The animation subsystem advances every enabled animator once per frame, after
// the behaviours' frame step, by the scaled frame time (or the unscaled one, for UI that
// moves while the game is paused).
//
// Targets are looked up when the animator first advances, so a hierarchy built after the
// animator was added is still found. Channels a state does not animate are left alone.
// Re-enabling an animator starts it again from its entry states with default parameters.
class Animator : public Component {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    ~Animator() override;

    void setController(std::shared_ptr<const AnimatorController> controller);
    bool hasController() const { return instance_.has_value(); }

    // Without a controller every call is ignored and every query answers 0 / false.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    void setFloat(std::string_view name, float value);
    void setInt(std::string_view name, int value);
    bool getBool(std::string_view name) const;
    float getFloat(std::string_view name) const;
    int getInt(std::string_view name) const;

    std::int32_t currentStateHash(int layer) const;
    std::int32_t nextStateHash(int layer) const;
    float normalizedTime(int layer) const;
    bool isInTransition(int layer) const;
    void setLayerWeight(int layer, float weight);
    void setSpeed(float speed);

    void setUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
    bool unscaledTime() const { return unscaledTime_; }

    // Advances by dt seconds and applies the pose. The subsystem calls this; a tool or test
    // may step an animator by hand.
    void advance(float dt);

    // Free outputs (and transform channels) of the latest pose, for widgets and renderers.
    std::optional<float> output(std::string_view path, std::string_view property) const;
    const AnimatorInstance* instance() const { return instance_ ? &*instance_ : nullptr; }

    // The enabled animators, in the order they were enabled.
    static const std::vector<Animator*>& enabledAnimators();

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    // One transform driven by the controller and the binding of each of its nine channels.
    struct Target {
        Ref<Transform> transform;
        std::array<int, 9> bindings;  // position xyz, euler xyz, scale xyz; -1 if not animated
        Vec3 restEuler{0.0f};
    };

    void bindTargets();
    Target* targetFor(std::string_view path);
    void applyPose() const;
    void applyTarget(const Target& target) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::optional<AnimatorInstance> instance_;
    std::vector<Target> targets_;
    bool bound_ = false;
    bool unscaledTime_ = false;
    bool everEnabled_ = false;
};

}  // namespace dl
