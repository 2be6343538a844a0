/*
 * Typed values live in one ordered map: both getters go through find and both setters through set,
 * so the type last written to a key decides which getter sees it.
 */
#include "engine/store/MemoryStore.h"

namespace dl {

int MemoryStore::getInt(std::string_view key, int defaultValue) const {
    const StoreValue* value = find(key);
    // A key holding the other type counts as absent: after setInt("a", 1), getFloat("a", 0.5f)
    // gives 0.5.
    const auto* stored = value ? std::get_if<std::int32_t>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

float MemoryStore::getFloat(std::string_view key, float defaultValue) const {
    const StoreValue* value = find(key);
    const auto* stored = value ? std::get_if<float>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

void MemoryStore::setInt(std::string_view key, int value) {
    set(key, std::int32_t{value});
}

void MemoryStore::setFloat(std::string_view key, float value) {
    set(key, value);
}

void MemoryStore::deleteAll() {
    values_.clear();
}

std::vector<StoreEntry> MemoryStore::entries() const {
    std::vector<StoreEntry> all;
    all.reserve(values_.size());
    for (const auto& [key, value] : values_) all.push_back({key, value});
    return all;
}

void MemoryStore::set(std::string_view key, StoreValue value) {
    // The map's transparent comparison looks the view up directly, so a std::string is built just
    // for a new key.
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), value);
    else
        it->second = value;
}

const StoreValue* MemoryStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

}  // namespace dl
