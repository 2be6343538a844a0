#pragma once

#include <cstdint>
#include <queue>
#include <vector>

#include "engine/core/Handle.h"

namespace dl {

class Behaviour;
class Component;
class SceneObject;

// Delayed and repeating calls and delayed destruction, ordered by due time and first in,
// first out among equal times. Cancelled calls and calls whose owner died are dropped when
// they come due.
class TimerQueue {
  public:
    // Calls fired in one frame before the queue assumes a runaway loop and waits a frame.
    static constexpr int kMaxFiringsPerFrame = 100000;

    void scheduleCall(Behaviour& owner, int method, double due, double interval);
    void scheduleDestroy(SceneObject& object, double due);
    void scheduleDestroy(Component& component, double due);

    // Fires everything due at or before now.
    void runDue(double now);
    std::size_t size() const { return queue_.size(); }
    void clear();

  private:
    enum class Kind : std::uint8_t { Call, DestroyObject, DestroyComponent };
    struct Entry {
        double due;
        std::uint64_t order;
        double interval;  // < 0: once
        Ref<Handled> target;
        std::uint32_t generation;
        int method;
        Kind kind;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.due != b.due ? a.due > b.due : a.order > b.order;
        }
    };
    void push(Entry e);
    void fire(Entry& e);

    std::priority_queue<Entry, std::vector<Entry>, Later> queue_;
    std::uint64_t nextOrder_ = 0;
};

// Owns the running sequences and resumes those that are due, after the frame step.
class SequenceRunner {
  public:
    ~SequenceRunner();
    void add(Behaviour& owner, void* coroutineAddress);
    void runDue(double now, long long frame);
    std::size_t size() const { return entries_.size(); }
    void clear();

  private:
    struct Entry {
        Ref<Behaviour> owner;
        std::uint32_t epoch;
        void* coroutine;
    };
    bool stillValid(const Entry& e) const;
    std::vector<Entry> entries_;
};

}  // namespace dl
