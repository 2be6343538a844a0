#pragma once

#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace dl {

// One prepared statement. Values always travel as bound parameters, never inside the SQL text.
class SqliteStatement {
  public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // SQLite result code; the statement stays unprepared on failure.
    int prepare(sqlite3* db, std::string_view sql);
    void finalize();

    // Parameter indices start at 1.
    void bindText(int index, std::string_view text);
    void bindInt(int index, std::int64_t value);
    void bindDouble(int index, double value);
    void bindNull(int index);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    // Steps a statement that returns no rows, then resets it: SQLITE_OK or an error code.
    int run();
    // Ready to run again, with its bindings cleared.
    void reset();

    // Column indices start at 0 and refer to the current row.
    int columnType(int index) const;
    std::string_view columnText(int index) const;
    std::int64_t columnInt(int index) const;
    double columnDouble(int index) const;

  private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace dl
