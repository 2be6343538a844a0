/*
 * Forwards every call to one process-wide store pointer, read afresh each time, so setBackend
 * takes effect from the next call; values are not copied between the old store and the new.
 */
#include "engine/store/Prefs.h"

#include "engine/store/MemoryStore.h"

namespace dl {
namespace {

MemoryStore& builtInStore() {
    static MemoryStore store;
    return store;
}

SavedStore*& currentStore() {
    // Built at first use, so even a call made during static initialisation finds a store.
    static SavedStore* store = &builtInStore();
    return store;
}

}  // namespace

int Prefs::getInt(std::string_view key, int defaultValue) {
    return backend().getInt(key, defaultValue);
}

float Prefs::getFloat(std::string_view key, float defaultValue) {
    return backend().getFloat(key, defaultValue);
}

void Prefs::setInt(std::string_view key, int value) {
    backend().setInt(key, value);
}

void Prefs::setFloat(std::string_view key, float value) {
    backend().setFloat(key, value);
}

void Prefs::deleteAll() {
    backend().deleteAll();
}

void Prefs::setBackend(SavedStore* store) {
    currentStore() = store ? store : &builtInStore();
}

SavedStore& Prefs::backend() {
    return *currentStore();
}

}  // namespace dl
