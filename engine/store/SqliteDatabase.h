#pragma once

#include <string>

struct sqlite3;

namespace dl {

// One connection to a database file, closed on destruction.
class SqliteDatabase {
  public:
    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Opens for reading and writing, creating the file if needed. SQLite result code.
    // SQLite opens a file it may not write read-only without complaint: see isReadOnly().
    int open(const std::string& path);
    void close();

    bool isOpen() const { return db_ != nullptr; }
    bool isReadOnly() const;
    bool inTransaction() const;
    sqlite3* handle() const { return db_; }

    // Runs fixed SQL without parameters (pragmas, transaction control). SQLite result code.
    int exec(const char* sql);
    // The first statement to touch the file's pages: SQLITE_OK when the file is sound,
    // SQLITE_CORRUPT when the check finds damage, otherwise the code it failed with
    // (SQLITE_NOTADB for a file that is not a database at all).
    int quickCheck();

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace dl
