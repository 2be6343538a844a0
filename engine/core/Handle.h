#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace dl {

// Anything a weak reference can point at (scene objects and components). Its slot in the
// handle table is freed when the thing is really destroyed, at the end of a frame.
class Handled {
  public:
    Handled();
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;
    virtual ~Handled();

    std::uint32_t handleIndex() const { return index_; }
    std::uint32_t handleGeneration() const { return generation_; }

  private:
    std::uint32_t index_;
    std::uint32_t generation_;
};

// Generational slot table: a slot's generation grows each time it is freed, so a reference
// taken before reads as absent afterwards, even when the slot holds something new.
class HandleTable {
  public:
    static std::uint32_t acquire(Handled* thing, std::uint32_t& generationOut);
    static void release(std::uint32_t index);
    static Handled* lookup(std::uint32_t index, std::uint32_t generation) {
        auto& s = slots();
        if (index >= s.size()) return nullptr;
        const Slot& slot = s[index];
        return slot.generation == generation ? slot.thing : nullptr;
    }
    static std::size_t liveCount();

  private:
    struct Slot {
        Handled* thing = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& slots();
    static std::vector<std::uint32_t>& freeList();
};

// A weak, generation-checked reference. Reads as absent (false, get() == nullptr) once the
// target has been destroyed. T must derive from Handled.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* thing) {  // NOLINT: references are taken from pointers everywhere
        if (thing) {
            index_ = thing->handleIndex();
            generation_ = thing->handleGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(HandleTable::lookup(index_, generation_));
    }
    T* operator->() const {
        T* p = get();
        assert(p && "dereferencing an absent reference");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { index_ = generation_ = 0; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  private:
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;  // 0 is never a live generation
};

}  // namespace dl
