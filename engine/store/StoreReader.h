#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/store/SavedStore.h"

namespace dl {

// A row of the store's table that yields no value the game can use (see whyUnusable).
struct UnusableRow {
    std::string key, type, why;
};

struct StoreReading {
    enum class Status {
        Read,        // entries holds every key
        Absent,      // no file: an empty store
        Damaged,     // entries holds what could still be read
        Foreign,     // not laid out as this store lays it out; entries as for Damaged
        Locked,      // another program holds a lock that keeps readers out
        Unreadable,  // not a plain file, or it cannot be opened; see detail
    };
    Status status = Status::Absent;
    std::vector<StoreEntry> entries;    // sorted by key
    std::string detail;                 // why it is damaged or unreadable
    std::vector<UnusableRow> unusable;  // sorted by key; Read only
};

// Reads a store file as it stands and changes nothing: nothing is moved aside, created or
// replayed into it (see SqliteDatabase::openToRead). Waits up to `lockWait` for a lock.
StoreReading readStoreFile(const std::string& path, std::chrono::milliseconds lockWait);

}  // namespace dl
