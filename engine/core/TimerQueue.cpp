/*
 * Holds timed work in two forms: a queue of delayed calls and destructions, and a list of
 * suspended coroutines. Callers pass the current time to each runDue. Both refer to owners through
 * Ref and compare a number noted at scheduling with the owner's current one, so cancelled work is
 * recognised when it is reached instead of being searched for.
 */
#include "engine/core/TimerQueue.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace dl {

void TimerQueue::push(Entry e) {
    // The rising number breaks ties, so entries with equal due times fire in the order they were
    // pushed.
    e.order = nextOrder_++;
    queue_.push(std::move(e));
}

void TimerQueue::scheduleCall(Behaviour& owner, int method, double due, double interval) {
    // The entry remembers the method's generation at this moment; once that number changes, fire()
    // drops the entry.
    auto gen = owner.methods_[static_cast<std::size_t>(method)].generation;
    push({due, 0, interval, Ref<Handled>(&owner), gen, method, Kind::Call});
}

void TimerQueue::scheduleDestroy(SceneObject& object, double due) {
    push({due, 0, -1.0, Ref<Handled>(&object), 0, -1, Kind::DestroyObject});
}

void TimerQueue::scheduleDestroy(Component& component, double due) {
    push({due, 0, -1.0, Ref<Handled>(&component), 0, -1, Kind::DestroyComponent});
}

void TimerQueue::runDue(double now) {
    int fired = 0;
    // Entries pushed while firing are seen by this same pass if already due. A call due at 1.00
    // with interval 0.02 fires for 1.00, 1.02 and 1.04 when now is 1.05, and its 1.06 entry stays
    // queued.
    while (!queue_.empty() && queue_.top().due <= now) {
        if (++fired > kMaxFiringsPerFrame) {
            Log::line("delayed calls look like a runaway loop; the rest wait for the next frame");
            return;
        }
        // Copied and popped before firing, because the call may push entries and reorder the
        // queue.
        Entry e = queue_.top();
        queue_.pop();
        fire(e);
    }
}

void TimerQueue::fire(Entry& e) {
    Handled* target = e.target.get();
    if (!target) return;
    World& world = Engine::current().world();
    switch (e.kind) {
        case Kind::DestroyObject:
            world.requestDestroy(*static_cast<SceneObject*>(target));
            return;
        case Kind::DestroyComponent:
            world.requestDestroy(*static_cast<Component*>(target));
            return;
        case Kind::Call:
            break;
    }
    auto* owner = static_cast<Behaviour*>(target);
    auto& method = owner->methods_[static_cast<std::size_t>(e.method)];
    if (method.generation != e.generation) return;  // cancelled
    if (owner->isDestroying()) return;
    if (e.interval >= 0.0) {
        // A repeating call is rescheduled before it runs, so it may cancel itself. An
        // interval of 0 comes round once per frame rather than spinning in place.
        Entry next = e;
        next.due =
            e.interval > 0.0 ? e.due + e.interval : Engine::current().clock().gameTime + 1e-9;
        push(next);
    } else {
        // A one-shot call stops counting as pending before it runs; a repeating one stays counted.
        --method.pending;
    }
    method.call();
}

void TimerQueue::clear() {
    queue_ = {};
}

SequenceRunner::~SequenceRunner() {
    clear();
}

void SequenceRunner::add(Behaviour& owner, void* coroutine) {
    entries_.push_back({Ref<Behaviour>(&owner), owner.sequenceEpoch_, coroutine});
}

// A changed epoch marks a sequence as ended even though its owner is still alive and active.
bool SequenceRunner::stillValid(const Entry& e) const {
    Behaviour* b = e.owner.get();
    return b && !b->isDestroying() && b->sequenceEpoch_ == e.epoch &&
           b->object().activeInHierarchy();
}

void SequenceRunner::runDue(double now, long long frame) {
    // New sequences started while resuming join the list but wait for the next frame.
    std::size_t count = entries_.size();
    // Indexing and copying the entry matter here: a resumed sequence may add another and
    // reallocate the list.
    for (std::size_t i = 0; i < count; ++i) {
        Entry e = entries_[i];
        auto h = Sequence::Handle::from_address(e.coroutine);
        // Checked just before each resume, since a sequence resumed earlier in the pass may have
        // ended this one.
        if (!stillValid(e)) continue;
        const auto& p = h.promise();
        if (p.wakeAtTime > now || p.wakeAtFrame > frame) continue;
        h.resume();
    }
    // Frames are destroyed only after the loop, so a sequence that ends itself is not freed while
    // it is still running.
    std::erase_if(entries_, [this](const Entry& e) {
        auto h = Sequence::Handle::from_address(e.coroutine);
        if (stillValid(e) && !h.done()) return false;
        h.destroy();
        return true;
    });
}

void SequenceRunner::clear() {
    for (const Entry& e : entries_) Sequence::Handle::from_address(e.coroutine).destroy();
    entries_.clear();
}

void WaitSeconds::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wakeAtTime = Engine::current().clock().gameTime + seconds;
    // Each kind of wait zeroes the other's condition, since runDue requires both to be met.
    p.wakeAtFrame = 0;
}

void WaitFrame::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wakeAtTime = 0.0;
    // A wait begun in frame 10 is due from frame 11.
    p.wakeAtFrame = Engine::current().clock().frameCount + 1;
}

}  // namespace dl
