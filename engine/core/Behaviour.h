#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace dl {

class Collider;
struct ControllerHit;
struct Collision;

// The game's code: a component the engine calls at the points listed below (in the order
// of a frame). Hooks are only called while the behaviour is enabled and its object active.
class Behaviour : public Component {
  public:
    // Delayed and repeating calls of a registered method, counting scaled game time: they
    // stand still while the time scale is 0. Disabling the behaviour does not cancel them;
    // destroying it does.
    void invoke(std::string_view method, float delaySeconds);
    void invokeRepeating(std::string_view method, float firstDelay, float interval);
    void cancelInvoke();
    void cancelInvoke(std::string_view method);
    bool isInvoking(std::string_view method) const;

    // Runs the sequence until its first wait, then hands it to the engine. Refused (and
    // logged) while the object is inactive.
    void startSequence(Sequence sequence);
    void stopAllSequences();

    bool isStarted() const { return started_; }

    // A behaviour with nothing to do in its physics steps for a while (a coin out of sight
    // that would only spin) leaves the step pass until it has again: it costs the steps
    // nothing meanwhile. Time::physicsStepCount tells it how many steps it sat out.
    void setPhysicsStepsPaused(bool paused);
    bool physicsStepsPaused() const { return stepsPaused_; }

    // The per-frame passes the engine runs over every behaviour (see World::passSnapshot).
    enum class Pass : std::uint8_t { PhysicsStep, Frame, AfterFrame };
    static constexpr int kPasses = 3;

  protected:
    Behaviour() = default;

    // Methods that delayed and repeating calls may name.
    template <class B>
    void registerMethod(std::string name, void (B::*method)()) {
        B* self = static_cast<B*>(this);
        methods_.push_back({std::move(name), [self, method] { (self->*method)(); }});
    }

    virtual void onStart() {}
    // The defaults note that the behaviour has no such step, and the engine stops calling it
    // there (a class never changes which hooks it overrides).
    virtual void onPhysicsStep() { noteUnused(Pass::PhysicsStep); }
    virtual void onFrame() { noteUnused(Pass::Frame); }
    virtual void onAfterFrame() { noteUnused(Pass::AfterFrame); }
    virtual void onTriggerEnter(Collider& other) {}
    virtual void onTriggerLeave(Collider& other) {}
    virtual void onControllerHit(const ControllerHit& hit) {}
    virtual void onCollisionEnter(const Collision& collision) {}
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}
    virtual void onLayoutSizeChanged() {}
    virtual void onApplicationPause(bool paused) {}

  private:
    friend class Dispatch;
    friend class TimerQueue;
    friend class SequenceRunner;
    friend class World;

    struct Method {
        std::string name;
        std::function<void()> call;
        std::uint32_t generation = 0;  // bumped by cancel, so queued calls become stale
        int pending = 0;
    };

    static std::uint8_t bit(Pass pass) { return std::uint8_t(1u << int(pass)); }
    void noteUnused(Pass pass);
    // Whether the pass has nothing to call here, for now or for good.
    bool skips(Pass pass) const {
        return (unusedPasses_ & bit(pass)) || (pass == Pass::PhysicsStep && stepsPaused_);
    }
    int methodIndex(std::string_view name) const;
    void enterActive() override;
    void leaveActive(bool objectDeactivated) override;

    std::vector<Method> methods_;
    std::uint32_t sequenceEpoch_ = 0;
    bool started_ = false;
    bool startQueued_ = false;
    bool stepsPaused_ = false;
    std::uint8_t unusedPasses_ = 0;  // bit(pass): the class does not override its hook
    std::uint8_t listedIn_ = 0;      // bit(pass): on the world's list for the pass
    std::uint64_t registration_ = 0;  // the world's count when it was registered: pass order
};

}  // namespace dl
