#pragma once

#include <string>
#include <vector>

#include "engine/store/SavedStore.h"

namespace dl {

// Every key and value that can still be read from a store file that is damaged or not laid out
// as this store lays it out, sorted by key; the file is not changed. SQLite gives up on a
// table at the first bad page, so the `prefs` table is read several ways (in row order, in
// reverse, row by row through its key index) and whatever each way reaches is kept. Columns
// are found by name (key, type, value), else by position; rows are read leniently (see
// StoreRows.h). A file that is not a database at all yields nothing.
std::vector<StoreEntry> salvageEntries(const std::string& path);

}  // namespace dl
