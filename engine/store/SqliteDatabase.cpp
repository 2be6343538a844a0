/*
 * Wraps one SQLite connection: opening it in the mode asked for, waiting for other connections'
 * locks, running fixed SQL and checking the file for damage. Failures come back as SQLite result
 * codes, which the small predicates sort into kinds. Lock waits and the journal setting belong to
 * the connection, so they are set after open() and are lost at close() or the next open().
 */
#include "engine/store/SqliteDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <filesystem>
#include <thread>

#include "engine/store/internal/SqliteStatement.h"

namespace dl {
namespace {

// file: URI of a path, every byte but the unreserved ones and '/' percent-encoded so that a
// '?', '#' or '%' in a folder name stays part of the path.
std::string uriOf(const std::string& path, const char* query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            // A '#' is byte 0x23, so its halves 2 and 3 give "%23". The loop's unsigned char keeps
            // bytes above 127 from indexing the digits with a negative number.
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + query;
}

int openFlags(OpenMode mode) {
    switch (mode) {
        case OpenMode::ReadWrite:
            return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        case OpenMode::Existing:
            return SQLITE_OPEN_READWRITE;
        // Immutable and ReadOnlyWithoutRoom do not get here: open() passes them as URI parameters.
        default:
            return SQLITE_OPEN_READONLY;
    }
}

}  // namespace

bool isDamage(int rc) {
    // The low byte is the primary code: SQLITE_CORRUPT_VTAB, 267, becomes 11, SQLITE_CORRUPT.
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

bool isNoRoom(int rc) {
    rc &= 0xff;
    return rc == SQLITE_FULL || rc == SQLITE_IOERR;
}

bool isBusy(int rc) {
    rc &= 0xff;
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

std::string describe(int rc) {
    return sqlite3_errstr(rc);
}

SqliteDatabase::~SqliteDatabase() {
    close();
}

int SqliteDatabase::open(const std::string& path, OpenMode mode) {
    close();
    int rc = SQLITE_OK;
    if (mode == OpenMode::Immutable || mode == OpenMode::ReadOnlyWithoutRoom)
        rc = sqlite3_open_v2(
            uriOf(path, mode == OpenMode::Immutable ? "?immutable=1" : "?readonly_shm=1").c_str(),
            &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    else
        rc = sqlite3_open_v2(path.c_str(), &db_, openFlags(mode), nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db_);  // a failed open still hands back a handle to release
        db_ = nullptr;
    }
    return rc;
}

int SqliteDatabase::openToRead(const std::string& path, bool withoutRoom) {
    std::error_code ec;
    // For "p.db" this looks for "p.db-wal" and "p.db-journal"; immutable mode would ignore what
    // they hold.
    for (const char* journal : {"-wal", "-journal"})
        if (std::filesystem::exists(path + journal, ec))
            return open(path, withoutRoom ? OpenMode::ReadOnlyWithoutRoom : OpenMode::ReadOnly);
    return open(path, OpenMode::Immutable);
}

// SQLite ignores a null handle, so closing twice or before any open does nothing.
void SqliteDatabase::close() {
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

// SQLite keeps one busy handler per connection, so this and waitForLocksUntil() replace each other
// and the last call counts.
void SqliteDatabase::setLockWait(std::chrono::milliseconds wait) {
    if (db_) sqlite3_busy_timeout(db_, static_cast<int>(wait.count()));
}

void SqliteDatabase::waitForLocksUntil(std::chrono::steady_clock::time_point deadline) {
    deadline_ = deadline;
    if (db_) sqlite3_busy_handler(db_, &SqliteDatabase::waitUntilDeadline, this);
}

// SQLite calls this each time it meets a lock: 0 makes the statement fail as busy, 1 makes it try
// again. As the deadline is a fixed moment, several waiting statements share the same time.
int SqliteDatabase::waitUntilDeadline(void* database, int) {
    const auto& deadline = static_cast<SqliteDatabase*>(database)->deadline_;
    if (std::chrono::steady_clock::now() >= deadline) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return 1;
}

// Needs an open connection, and must come before close() to have an effect.
void SqliteDatabase::keepJournalsOnClose() {
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

bool SqliteDatabase::isReadOnly() const {
    return sqlite3_db_readonly(db_, "main") == 1;
}

// SQLite leaves autocommit at BEGIN and returns to it when the transaction ends. Some errors roll
// back by themselves, so callers ask here before sending a ROLLBACK.
bool SqliteDatabase::inTransaction() const {
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

int SqliteDatabase::exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

int SqliteDatabase::quickCheck() {
    SqliteStatement check;
    int rc = check.prepare(db_, "PRAGMA quick_check");
    if (rc != SQLITE_OK) return rc;
    rc = check.step();
    // A check that ends without any row has not said "ok" and counts as damage; other codes, such
    // as a lock, pass through unchanged.
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
    // A sound file yields the single row "ok"; anything else lists the damage found.
    return check.columnText(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

}  // namespace dl
