#pragma once

#include <string>

struct sqlite3;

namespace dl {

enum class OpenMode {
    ReadWrite,  // creating the file if needed
    ReadOnly,
    // Read-only, and promising SQLite that nobody changes the file meanwhile: then it reads
    // a WAL file even where it cannot create the shared-memory file (a read-only folder).
    Immutable,
};

// One connection to a database file, closed on destruction.
class SqliteDatabase {
  public:
    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // SQLite result code. SQLite opens a file it may not write read-only without complaint,
    // even in ReadWrite mode: see isReadOnly().
    int open(const std::string& path, OpenMode mode);
    void close();
    // Leaves the WAL untouched when the connection closes: no checkpoint, no removal. For a
    // damaged file, whose journals must be kept as they are.
    void keepJournalsOnClose();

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
