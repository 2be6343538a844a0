#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dl {

// A saved value: every key holds either a 32-bit integer or a 32-bit float.
using StoreValue = std::variant<std::int32_t, float>;

struct StoreEntry {
    std::string key;
    StoreValue value;
};

// The saved progress store: a case-sensitive key → int-or-float map that outlives scenes and
// launches. Writes are visible to every later read at once; whether and when they reach a
// disk is the back end's business (commit() once per frame, checkpoint() at quiet moments).
// A key has one type at a time: reading it as the other type yields the default, writing it
// as the other type replaces it.
class SavedStore {
  public:
    virtual ~SavedStore() = default;

    virtual int getInt(std::string_view key, int defaultValue) const = 0;
    virtual float getFloat(std::string_view key, float defaultValue) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    // Back to the state of a fresh installation: every reader sees its default again.
    virtual void deleteAll() = 0;

    // Makes this frame's changes durable, all or none. Called at the end of every frame.
    virtual void commit() {}
    // Housekeeping that may take milliseconds; called only when a stall goes unnoticed.
    virtual void checkpoint() {}
    // Commits and lets go of the medium; later writes stay in memory.
    virtual void close() {}

    // Every key with its value, sorted by key.
    virtual std::vector<StoreEntry> entries() const = 0;
};

}  // namespace dl
