#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"

namespace dl {

struct EventArgs {};
class Component;

// A multicast static event. Handlers are member functions of an owner; subscribing the same
// pair twice adds it twice, removing removes the earliest. raise() calls the handlers that
// were subscribed when it began, in subscription order: a handler may subscribe or
// unsubscribe others; one removed during the raise, or whose owner (a component) has been
// destroyed, is skipped, and one added during it waits for the next raise.
//
// Many owners (every coin on the track) subscribe and leave one by one, so both ends stay
// cheap: a removal only marks its handler, and the list is packed once marks outnumber the
// live handlers, never while a raise walks it.
template <class... Args>
class Event {
  public:
    template <class C>
    void add(C* owner, void (C::*method)(Args...)) {
        using Method = void (C::*)(Args...);
        Handler h;
        h.owner = owner;
        h.key = keyOf(method);
        h.id = ++nextId_;
        h.invoke = &invokeMember<C, Method>;
        if constexpr (std::is_base_of_v<Component, C>) {
            h.ownerIndex = owner->handleIndex();
            h.ownerGeneration = owner->handleGeneration();
        }
        handlers_.push_back(h);
    }

    template <class C>
    void remove(C* owner, void (C::*method)(Args...)) {
        const Key key = keyOf(method);
        const void* target = owner;
        for (Handler& h : handlers_) {
            if (h.invoke && h.owner == target && h.key == key) {
                h.invoke = nullptr;
                ++removed_;
                packIfSparse();
                return;
            }
        }
    }

    // True when at least one handler is subscribed ("raise only when subscribed").
    explicit operator bool() const { return handlerCount() != 0; }
    std::size_t handlerCount() const { return handlers_.size() - removed_; }
    void clear() {
        handlers_.clear();
        removed_ = 0;
    }

    void raise(Args... args) {
        const std::uint64_t last = nextId_;
        ++raising_;
        for (std::size_t i = 0; i < handlers_.size(); ++i) {
            const Handler h = handlers_[i];  // a copy: the handler may grow the list
            if (h.id > last) break;
            if (!h.invoke || !ownerAlive(h)) continue;
            h.invoke(h, args...);
        }
        --raising_;
        packIfSparse();
    }

  private:
    using Key = std::array<std::byte, 2 * sizeof(void*)>;
    struct Handler;
    using Invoke = void (*)(const Handler&, Args...);
    struct Handler {
        const void* owner = nullptr;
        Key key{};  // the member function's bytes
        std::uint64_t id = 0;
        Invoke invoke = nullptr;  // null once removed
        // The owner's handle when it is a component (generation 0: not one).
        std::uint32_t ownerIndex = 0;
        std::uint32_t ownerGeneration = 0;
    };

    template <class M>
    static Key keyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    template <class C, class M>
    static void invokeMember(const Handler& h, Args... args) {
        M method;
        std::memcpy(&method, h.key.data(), sizeof(M));
        (static_cast<C*>(const_cast<void*>(h.owner))->*method)(args...);
    }
    static bool ownerAlive(const Handler& h) {
        return h.ownerGeneration == 0 ||
               HandleTable::lookup(h.ownerIndex, h.ownerGeneration) != nullptr;
    }
    void packIfSparse() {
        if (raising_ != 0 || removed_ * 2 <= handlers_.size()) return;
        std::erase_if(handlers_, [](const Handler& h) { return !h.invoke; });
        removed_ = 0;
    }

    std::vector<Handler> handlers_;  // by id: subscription order
    std::size_t removed_ = 0;        // marked handlers still in the list
    std::uint64_t nextId_ = 0;
    int raising_ = 0;
};

// The game's events carry a sender and arguments, both empty when raised.
using GameEvent = Event<const void*, const EventArgs&>;

}  // namespace dl
