#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"

namespace dl {

struct EventArgs {};
class Component;

// A multicast static event. Handlers are member functions of an owner; subscribing the same
// pair twice adds it twice, removing removes one. raise() dispatches over a snapshot, so a
// handler may subscribe or unsubscribe others; a handler removed during the raise, or whose
// owner (a component) has been destroyed, is skipped.
template <class... Args>
class Event {
  public:
    template <class C>
    void add(C* owner, void (C::*method)(Args...)) {
        Handler h;
        h.owner = owner;
        h.key = keyOf(method);
        h.id = ++nextId_;
        h.call = [owner, method](Args... a) { (owner->*method)(a...); };
        if constexpr (std::is_base_of_v<Component, C>) {
            h.alive = [ref = Ref<C>(owner)] { return static_cast<bool>(ref); };
        }
        handlers_.push_back(std::move(h));
    }

    template <class C>
    void remove(C* owner, void (C::*method)(Args...)) {
        auto key = keyOf(method);
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->owner == owner && it->key == key) {
                handlers_.erase(it);
                return;
            }
        }
    }

    // True when at least one handler is subscribed ("raise only when subscribed").
    explicit operator bool() const { return !handlers_.empty(); }
    std::size_t handlerCount() const { return handlers_.size(); }
    void clear() { handlers_.clear(); }

    void raise(Args... args) {
        std::vector<Handler> snapshot = handlers_;
        for (const Handler& h : snapshot) {
            if (!stillSubscribed(h.id)) continue;
            if (h.alive && !h.alive()) continue;
            h.call(args...);
        }
    }

  private:
    using Key = std::array<std::byte, 2 * sizeof(void*)>;
    struct Handler {
        const void* owner = nullptr;
        Key key{};
        unsigned long long id = 0;
        std::function<void(Args...)> call;
        std::function<bool()> alive;
    };

    template <class M>
    static Key keyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    bool stillSubscribed(unsigned long long id) const {
        for (const Handler& h : handlers_)
            if (h.id == id) return true;
        return false;
    }

    std::vector<Handler> handlers_;
    unsigned long long nextId_ = 0;
};

// The game's events carry a sender and arguments, both empty when raised.
using GameEvent = Event<const void*, const EventArgs&>;

}  // namespace dl
