#include "engine/store/internal/StoreCheckpointer.h"

#include <sqlite3.h>

#include <string>

#include "engine/store/SqliteDatabase.h"
#include "engine/store/internal/SqliteStatement.h"

namespace dl {
namespace {

// The log is cut back to 32 KiB when it starts over, as by the store's own connection. The
// read makes a fresh connection learn that the file is in WAL mode: until then it would not
// checkpoint at all.
constexpr const char* kSettings =
    "PRAGMA synchronous = NORMAL;"
    "PRAGMA journal_size_limit = 32768;"
    "PRAGMA schema_version;";

// Copies what it can of the log into the file; true when all of it is there. Passive, so it
// never holds up a commit. A failure loses nothing: the pages stay in the log.
bool copyLog(SqliteDatabase& db) {
    int logged = 0, copied = 0;
    const int rc =
        sqlite3_wal_checkpoint_v2(db.handle(), "main", SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
    return rc == SQLITE_OK && logged > 0 && copied == logged;
}

// The first write after a complete checkpoint starts the log over from its beginning, and
// syncs the log's new header to the disk before it: this thread writes first, so that the
// sync never stalls a frame. Rewriting the header's user version with its own value changes
// nothing else.
void startLogOver(SqliteDatabase& db) {
    if (db.exec("BEGIN IMMEDIATE") != SQLITE_OK) return;
    SqliteStatement version;
    int rc = version.prepare(db.handle(), "PRAGMA user_version");
    if (rc == SQLITE_OK) rc = version.step() == SQLITE_ROW ? SQLITE_OK : SQLITE_ERROR;
    const std::string same = "PRAGMA user_version = " + std::to_string(version.columnInt(0));
    version.finalize();
    if (rc == SQLITE_OK) rc = db.exec(same.c_str());
    if (rc == SQLITE_OK) rc = db.exec("COMMIT");
    if (db.inTransaction()) db.exec("ROLLBACK");
}

}  // namespace

StoreCheckpointer::StoreCheckpointer(std::string path) : path_(std::move(path)) {
    if constexpr (kOwnThread)
        thread_ = std::thread([this] { run(); });
    else
        inlineDb_ = std::make_unique<SqliteDatabase>();
}

StoreCheckpointer::~StoreCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void StoreCheckpointer::request() {
    if (!kOwnThread) {
        if (ready(*inlineDb_, inlineOpened_)) checkpoint(*inlineDb_);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    changed_.notify_all();
}

std::unique_lock<std::mutex> StoreCheckpointer::tryWriteTurn() {
    return std::unique_lock(writeTurn_, std::try_to_lock);
}

void StoreCheckpointer::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return (!requested_ && !running_) || stopping_; });
}

bool StoreCheckpointer::ready(SqliteDatabase& db, bool& opened) const {
    // Existing: a file that has gone (moved aside) is not created again here.
    if (!opened)
        opened = db.open(path_, OpenMode::Existing) == SQLITE_OK && db.exec(kSettings) == SQLITE_OK;
    return opened;
}

void StoreCheckpointer::run() {
    SqliteDatabase db;
    bool opened = false;
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return requested_ || stopping_; });
        if (stopping_) break;
        requested_ = false;
        running_ = true;
        lock.unlock();
        if (ready(db, opened)) checkpoint(db);
        lock.lock();
        running_ = false;
        changed_.notify_all();
    }
}

void StoreCheckpointer::checkpoint(SqliteDatabase& db) {
    copyLog(db);  // the bulk, while the game commits as it likes
    // The pages committed meanwhile, and the new start, with the game's commits held off:
    // a commit that comes in between would keep the log from starting over.
    std::lock_guard turn(writeTurn_);
    if (copyLog(db)) startLogOver(db);
}

}  // namespace dl
