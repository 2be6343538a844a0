/*
 * Keeps a behaviour's side of its delayed calls, sequences and frame passes: counters and flags
 * live here, while the engine's timer queue, sequence runner and world hold the schedules.
 * Cancelling does not search those queues; it raises a counter on the behaviour. Methods are found
 * by name once, when a call is scheduled, and go by index from then on.
 */
#include "engine/core/Behaviour.h"

#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TimerQueue.h"
#include "engine/core/World.h"

namespace dl {

int Behaviour::methodIndex(std::string_view name) const {
    for (std::size_t i = 0; i < methods_.size(); ++i)
        if (methods_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Behaviour::invoke(std::string_view method, float delaySeconds) {
    // The negative interval marks a call that does not repeat.
    invokeRepeating(method, delaySeconds, -1.f);
}

void Behaviour::invokeRepeating(std::string_view method, float firstDelay, float interval) {
    int index = methodIndex(method);
    if (index < 0) {
        Log::line("no method named " + std::string(method) + " to call on " + object().name());
        return;
    }
    Engine& e = Engine::current();
    // A zero or negative delay is due now: at game time 10, a delay of 2.5 gives 12.5 and a delay
    // of -1 gives 10.
    double due = e.clock().gameTime + (firstDelay > 0.f ? firstDelay : 0.f);
    ++methods_[static_cast<std::size_t>(index)].pending;
    e.timers().scheduleCall(*this, index, due, interval);
}

void Behaviour::cancelInvoke() {
    for (Method& m : methods_) {
        ++m.generation;
        // Reset here so that isInvoking reads false at once, though the stale calls may still sit
        // in the queue.
        m.pending = 0;
    }
}

void Behaviour::cancelInvoke(std::string_view method) {
    int index = methodIndex(method);
    if (index < 0) return;
    Method& m = methods_[static_cast<std::size_t>(index)];
    ++m.generation;
    m.pending = 0;
}

bool Behaviour::isInvoking(std::string_view method) const {
    int index = methodIndex(method);
    return index >= 0 && methods_[static_cast<std::size_t>(index)].pending > 0;
}

void Behaviour::startSequence(Sequence sequence) {
    // The coroutine is owned here from now on, so each way out must destroy it or hand it to the
    // runner.
    auto handle = sequence.release();
    if (!handle) return;
    if (!object().activeInHierarchy() || isDestroying()) {
        Log::line("a sequence cannot start on the inactive object " + object().name());
        handle.destroy();
        return;
    }
    handle.resume();
    if (handle.done()) {
        handle.destroy();
        return;
    }
    Engine::current().sequences().add(*this, handle.address());
}

void Behaviour::stopAllSequences() {
    ++sequenceEpoch_;
}

void Behaviour::setPhysicsStepsPaused(bool paused) {
    if (paused == stepsPaused_) return;
    stepsPaused_ = paused;
    Engine::current().world().notePassChange(*this, int(Pass::PhysicsStep));
}

void Behaviour::noteUnused(Pass pass) {
    if (unusedPasses_ & bit(pass)) return;
    unusedPasses_ |= bit(pass);
    Engine::current().world().notePassChange(*this, int(pass));
}

void Behaviour::enterActive() {
    Component::enterActive();
    // Both flags are tested so that switching off and on again before the start has run does not
    // queue it twice.
    if (!started_ && !startQueued_) {
        startQueued_ = true;
        Engine::current().world().queueStart(*this);
    }
}

void Behaviour::leaveActive(bool objectDeactivated) {
    Component::leaveActive(objectDeactivated);
    // Disabling just the component leaves its sequences running.
    if (objectDeactivated || isDestroying()) stopAllSequences();
}

}  // namespace dl
