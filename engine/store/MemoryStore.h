#pragma once

#include <map>
#include <string>

#include "engine/store/SavedStore.h"

namespace dl {

// The store that always works: values live in memory for the life of the process. It is the
// default back end of Prefs, the headless back end, and the cache in front of every disk store.
class MemoryStore : public SavedStore {
  public:
    int getInt(std::string_view key, int defaultValue) const override;
    float getFloat(std::string_view key, float defaultValue) const override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void deleteAll() override;
    std::vector<StoreEntry> entries() const override;

    // Puts a value of either type; the value's type becomes the key's type.
    void set(std::string_view key, StoreValue value);
    const StoreValue* find(std::string_view key) const;

  private:
    std::map<std::string, StoreValue, std::less<>> values_;
};

}  // namespace dl
