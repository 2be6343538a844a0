#pragma once

#include <chrono>
#include <string>

struct sqlite3;

namespace dl {

enum class OpenMode {
    ReadWrite,  // creating the file if needed
    Existing,   // read-write, but never creating the file
    ReadOnly,
    // Read-only, and promising SQLite that nobody changes the file meanwhile: then it reads
    // a WAL file even where it cannot create the shared-memory file (a read-only folder).
    Immutable,
    // Read-only through the write-ahead log, writing nothing beside the file either: where the
    // shared index of the log cannot be used as it is, SQLite builds one in memory from the log.
    // For a disk with no room left, where the index could not be rebuilt in its file.
    ReadOnlyWithoutRoom,
};

// Result codes, extended ones included: a file that is not a sound database, another
// connection's lock, and the message that names a code.
bool isDamage(int rc);
bool isBusy(int rc);
// A write that failed for want of room (a full disk, a file-size limit) or on the medium.
bool isNoRoom(int rc);
std::string describe(int rc);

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
    // Opens a file only to read it as it stands: immutable when no journal lies beside it (then
    // SQLite takes no lock and creates no file next to it), else read-only through the journal,
    // so that changes committed but not yet copied into the main file are read too. With
    // `withoutRoom`, a journal is read as ReadOnlyWithoutRoom does.
    int openToRead(const std::string& path, bool withoutRoom = false);
    void close();
    // Leaves the WAL untouched when the connection closes: no checkpoint, no removal. For a
    // damaged file, whose journals must be kept as they are.
    void keepJournalsOnClose();

    // How long a statement waits for another connection's lock before it fails with
    // SQLITE_BUSY: up to `wait` each time, or until `deadline` however many statements wait.
    void setLockWait(std::chrono::milliseconds wait);
    void waitForLocksUntil(std::chrono::steady_clock::time_point deadline);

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
    static int waitUntilDeadline(void* database, int attempts);

    sqlite3* db_ = nullptr;
    std::chrono::steady_clock::time_point deadline_;
};

}  // namespace dl
