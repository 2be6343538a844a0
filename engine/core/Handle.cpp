/*
 * Hands out table slots to things as they are constructed and takes them back on destruction,
 * reusing freed slots before growing the table.
 */
#include "engine/core/Handle.h"

namespace dl {

Handled::Handled() {
    index_ = HandleTable::acquire(this, generation_);
}

Handled::~Handled() {
    HandleTable::release(index_);
}

std::vector<HandleTable::Slot>& HandleTable::slots() {
    // A local static is built on first use, so the table exists however early the first thing is
    // constructed.
    static std::vector<Slot> s;
    return s;
}

std::vector<std::uint32_t>& HandleTable::freeList() {
    static std::vector<std::uint32_t> f;
    return f;
}

std::uint32_t HandleTable::acquire(Handled* thing, std::uint32_t& generationOut) {
    auto& s = slots();
    auto& f = freeList();
    std::uint32_t index;
    if (!f.empty()) {
        index = f.back();
        f.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.size());
        s.push_back({});
    }
    s[index].thing = thing;
    generationOut = s[index].generation;
    return index;
}

void HandleTable::release(std::uint32_t index) {
    Slot& slot = slots()[index];
    slot.thing = nullptr;
    // On overflow the generation skips 0, which Ref reserves for an absent reference.
    if (++slot.generation == 0) slot.generation = 1;
    freeList().push_back(index);
}

std::size_t HandleTable::liveCount() {
    // A slot is either live or on the free list: 10 slots with 3 free make 7.
    return slots().size() - freeList().size();
}

}  // namespace dl
