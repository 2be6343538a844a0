#pragma once

#include <string_view>

#include "engine/store/SavedStore.h"
#include "engine/store/internal/SqliteStatement.h"

struct sqlite3;

namespace dl {

// The two statements a store writes its changes through, prepared once per connection: one
// value over its key's row (a new row for a new key), and every row gone. A NaN float is
// written as NULL under "float", which the store reads back as NaN.
class StoreWrites {
  public:
    // SQLite result code; neither statement may be run after a failure.
    int prepare(sqlite3* db);
    // Before the connection closes.
    void finalize();

    // SQLite result codes.
    int write(std::string_view key, const StoreValue& value);
    int deleteAll();

  private:
    SqliteStatement upsert_;
    SqliteStatement deleteAll_;
};

}  // namespace dl
