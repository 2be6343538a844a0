#pragma once

#include <string_view>

#include "engine/store/SavedStore.h"

namespace dl {

// The saved progress as the game's behaviours see it: read with a default, write, erase all.
// Calls go to the current back end, an in-memory store until one is installed, so a
// behaviour can read and write at any time, in tests and tools too.
class Prefs {
  public:
    static int getInt(std::string_view key, int defaultValue);
    static float getFloat(std::string_view key, float defaultValue);
    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void deleteAll();

    // The store stays owned by the caller and must outlive its use here; nullptr brings
    // back the built-in in-memory store.
    static void setBackend(SavedStore* store);
    static SavedStore& backend();
};

}  // namespace dl
