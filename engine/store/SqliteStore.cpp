#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>

#include "engine/core/FileKind.h"
#include "engine/core/Log.h"
#include "engine/core/TextExcerpt.h"
#include "engine/store/StoreFiles.h"
#include "engine/store/internal/StoreCheckpointer.h"
#include "engine/store/internal/StoreRows.h"
#include "engine/store/internal/StoreSalvage.h"
#include "engine/store/internal/StoreTable.h"
#include "engine/store/internal/StoreWrites.h"

namespace dl {
namespace {

using namespace std::chrono_literals;

// The whole of opening may wait this long for other programs' locks, however many of its
// steps meet one; then the game plays on without them.
constexpr auto kGameOpenWait = 250ms;
// A commit of the game waits no longer for a lock that is held for a moment (another
// program's own commit); one held longer is tried again some frames later.
constexpr auto kGameCommitWait = 4ms;
// At shutdown the last changes wait this long for a lock to go.
constexpr auto kCloseWait = 1s;
// A command waits this long for a lock at open and at its commit, then reports it.
constexpr auto kCommandWait = 3s;
// Switching a new file to WAL can meet another process doing the same, and SQLite then
// answers "busy" at once instead of waiting (waiting could deadlock), so setting up retries.
constexpr auto kSetupRetry = 5ms;
// About a page reaches the log per saving frame: checkpointed every 30 commits, it stays
// around 30 KB.
constexpr int kCommitsPerCheckpoint = 30;
// The log can start over only once a checkpoint has caught up with it between two commits.
// A game that commits flat out (a headless run) may keep the background checkpoints from
// ever catching up; past this many pages the checkpoint runs in the commit itself.
constexpr int kMostLogPages = 100;

// Values carry no column type so that SQLite keeps integers and reals exactly as bound.
// A float NaN is stored as NULL, which is how SQLite stores a bound NaN anyway.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float')),"
    " value)";

// WAL with synchronous=NORMAL makes a commit survive a killed process without an fsync per
// frame. Automatic checkpoints are off because one can stall a write for over ten
// milliseconds; the store runs them in the background instead. Small pages (the whole store
// fits in a few) keep the log's growth to about 1 KB a commit; they apply to new files only.
// When the log starts over after a checkpoint, its file is cut back to 32 KiB.
constexpr const char* kConfigure =
    "PRAGMA page_size = 1024;"
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "PRAGMA wal_autocheckpoint = 0;"
    "PRAGMA journal_size_limit = 32768;";

bool sameBits(const StoreValue& a, const StoreValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* i = std::get_if<std::int32_t>(&a)) return *i == std::get<std::int32_t>(b);
    const float x = std::get<float>(a), y = std::get<float>(b);
    return std::memcmp(&x, &y, sizeof x) == 0;
}

std::string shown(const StoreValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(std::get<float>(value)));
    return text;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path, StoreOptions options) {
    std::unique_ptr<SqliteStore> store(new SqliteStore(path, std::move(options)));
    store->attach();
    return store;
}

SqliteStore::SqliteStore(std::string path, StoreOptions options)
    : path_(std::move(path)),
      options_(std::move(options)),
      writes_(std::make_unique<StoreWrites>()) {}

SqliteStore::~SqliteStore() {
    close();
}

int SqliteStore::getInt(std::string_view key, int defaultValue) const {
    return values_.getInt(key, defaultValue);
}

float SqliteStore::getFloat(std::string_view key, float defaultValue) const {
    return values_.getFloat(key, defaultValue);
}

void SqliteStore::setInt(std::string_view key, int value) {
    values_.setInt(key, value);
    markDirty(key);
}

void SqliteStore::setFloat(std::string_view key, float value) {
    values_.setFloat(key, value);
    markDirty(key);
}

void SqliteStore::deleteAll() {
    values_.deleteAll();
    dirty_.clear();
    clearPending_ = true;
}

void SqliteStore::commit() {
    if (retryIn_ > 0) {
        --retryIn_;
        return;
    }
    saveChanges(Clock::now());
}

void SqliteStore::checkpoint() {
    commit();
    if (!attached_) return;
    commitsSinceCheckpoint_ = 0;
    // Passive: copies what it can without waiting for other connections. A failure here
    // loses nothing, the frames stay in the WAL for the next attempt.
    sqlite3_wal_checkpoint_v2(db_.handle(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void SqliteStore::close() {
    checkpointer_.reset();  // a checkpoint under way finishes first
    // A command has waited at its commit already, and reported what failed.
    const bool reported = options_.patient && trouble_ != Trouble::None;
    if (persistence_ == Persistence::ReadWrite && !reported) {
        saveChanges(Clock::now() + (options_.patient ? 0ms : kCloseWait));
        if (hasUnsavedChanges() && !options_.patient)
            Log::line("Saved progress in " + quotedPath(path_) + ": " +
                      std::to_string(dirty_.size() + (clearPending_ ? 1 : 0)) +
                      " change(s) could not be saved before the game ended (" + reason_ + ")");
    }
    detach();  // the last connection to close checkpoints and removes the WAL
    if (persistence_ == Persistence::ReadWrite) persistence_ = Persistence::ReadOnly;
}

std::vector<StoreEntry> SqliteStore::entries() const {
    return values_.entries();
}

void SqliteStore::waitForBackgroundWork() {
    if (checkpointer_) checkpointer_->waitUntilIdle();
}

void SqliteStore::attach() {
    if (std::string reason = createParentFolders(path_); !reason.empty()) return stopSaving(reason);
    if (std::string kind = notAPlainFile(path_); !kind.empty())
        return stopSaving("it is " + kind);  // never opened: a FIFO would hang the game
    const Clock::time_point deadline =
        Clock::now() + (options_.patient ? std::chrono::milliseconds(kCommandWait)
                                         : std::chrono::milliseconds(kGameOpenWait));
    switch (reachFile(deadline)) {
        case Reach::Ok:
            persistence_ = Persistence::ReadWrite;
            attached_ = true;
            return saveChanges(Clock::now());  // values rescued from a damaged file, at once
        case Reach::Locked:
            readWhatCanBeRead();
            [[fallthrough]];
        case Reach::WritesLocked:
            persistence_ = Persistence::ReadWrite;
            detach();
            return meetTrouble(Trouble::Locked, "locked by another program", /*sayAtOnce=*/true);
        case Reach::NoRoom:
            if (!loaded_) readWithoutRoom();
            persistence_ = Persistence::ReadWrite;
            detach();
            return meetTrouble(Trouble::WriteFailed, reason_, /*sayAtOnce=*/true);
        case Reach::ReadOnlyFile:
            persistence_ = Persistence::ReadOnly;
            return stopSaving("the file is read-only");
        default:
            return loadWithoutSaving(reason_);
    }
}

SqliteStore::Reach SqliteStore::reachFile(Clock::time_point deadline) {
    Reach reach = connect(deadline, /*load=*/!loaded_);
    if (reach == Reach::Damaged || reach == Reach::Foreign) reach = startOver(reach, deadline);
    return reach;
}

SqliteStore::Reach SqliteStore::connect(Clock::time_point deadline, bool load) {
    detach();
    int rc = db_.open(path_, OpenMode::ReadWrite);
    if (rc != SQLITE_OK) return unusable(rc);
    db_.waitForLocksUntil(deadline);
    // A damaged file often opens without complaint and fails only at its first statement.
    rc = db_.quickCheck();
    TableFit fit = TableFit::Missing;
    MemoryStore fromFile;
    std::string otherTables;
    if (rc == SQLITE_OK) rc = readLayout(load, fit, fromFile, otherTables);
    if (isBusy(rc)) return Reach::Locked;
    if (isDamage(rc)) return Reach::Damaged;
    if (isNoRoom(rc)) return noRoom(rc);
    if (rc != SQLITE_OK) return unusable(rc);
    if (fit == TableFit::Foreign) return Reach::Foreign;
    if (!otherTables.empty()) tellOfOtherTables(otherTables);
    if (load) takeFileValues(std::move(fromFile));
    if (db_.isReadOnly()) return Reach::ReadOnlyFile;
    rc = setUp(fit == TableFit::Missing, deadline);
    if (rc == SQLITE_OK) rc = writes_->prepare(db_.handle());
    if (rc == SQLITE_OK) sqlite3_wal_hook(db_.handle(), &SqliteStore::onLogWritten, this);
    if (isBusy(rc)) return Reach::WritesLocked;
    // Switching to WAL makes the log and its index beside the file: no room for them yet.
    if (isNoRoom(rc)) return noRoom(rc);
    if (rc != SQLITE_OK) return unusable(rc);
    return Reach::Ok;
}

SqliteStore::Reach SqliteStore::unusable(int rc) {
    reason_ = describe(rc);
    return Reach::Unusable;
}

SqliteStore::Reach SqliteStore::noRoom(int rc) {
    reason_ = describe(rc);
    return Reach::NoRoom;
}

bool SqliteStore::reconnect(Clock::time_point deadline) {
    switch (reachFile(deadline)) {
        case Reach::Ok:
            attached_ = true;
            return true;
        case Reach::Locked:
        case Reach::WritesLocked:
            detach();
            meetTrouble(Trouble::Locked, "locked by another program", /*sayAtOnce=*/false);
            return false;
        case Reach::NoRoom:
            detach();
            meetTrouble(Trouble::WriteFailed, reason_, /*sayAtOnce=*/true);
            return false;
        case Reach::ReadOnlyFile:
            stopSaving("the file is read-only");
            return false;
        default:
            stopSaving(reason_);
            return false;
    }
}

SqliteStore::Reach SqliteStore::startOver(Reach why, Clock::time_point deadline) {
    db_.keepJournalsOnClose();
    detach();
    std::optional<std::string> aside = moveDamagedFileAside(path_);
    if (!aside) {
        reason_ = "it cannot be read, nor moved aside";
        return Reach::Unusable;
    }
    const std::vector<StoreEntry> rescued = salvageEntries(*aside);
    Log::line("Saved progress in " + quotedPath(path_) +
              (why == Reach::Damaged ? " was damaged" : " is not laid out as this game's") +
              "; kept it as " + quotedPath(*aside) + " and started a fresh store with the " +
              std::to_string(rescued.size()) + " value(s) that could still be read");
    const Reach fresh = connect(deadline, /*load=*/true);
    // This run's own changes win over what was rescued, and an erase undoes it all.
    for (const StoreEntry& entry : clearPending_ ? std::vector<StoreEntry>{} : rescued)
        if (dirty_.find(entry.key) == dirty_.end()) adopt(entry.key, entry.value, values_);
    for (const StoreEntry& entry : values_.entries()) markDirty(entry.key);
    return fresh;
}

int SqliteStore::readLayout(bool load, TableFit& fit, MemoryStore& rows, std::string& otherTables) {
    // One read transaction, so the table's layout, its rows and the other tables' names are
    // one moment of the file: another program creating the table in between would otherwise
    // make a store that has it look like one that has none.
    int rc = db_.exec("BEGIN");
    if (rc != SQLITE_OK) return rc;
    fit = inspectPrefsTable(db_, rc);
    if (rc == SQLITE_OK && load && fit == TableFit::Usable) rc = readRows(rows);
    if (rc == SQLITE_OK && load && fit == TableFit::Missing) otherTables = tablesIn(db_);
    const int end = db_.exec(rc == SQLITE_OK ? "COMMIT" : "ROLLBACK");
    return rc == SQLITE_OK ? end : rc;
}

void SqliteStore::tellOfOtherTables(const std::string& tables) {
    Log::line("Saved progress in " + quotedPath(path_) + " has no prefs table, only other tables (" +
              tables + "); the game starts without saved progress and adds its table beside them");
}

void SqliteStore::readWhatCanBeRead() {
    // Immutable takes no lock, so it reads the main file even while another program holds
    // one (without what that program has not yet copied into it). The file is read again in
    // full once the lock has gone.
    detach();
    MemoryStore fromFile;
    if (db_.open(path_, OpenMode::Immutable) != SQLITE_OK || db_.quickCheck() != SQLITE_OK ||
        readRows(fromFile) != SQLITE_OK)
        fromFile = MemoryStore();  // nothing at all: the game starts from the defaults
    MemoryStore part = fromFile;
    takeFileValues(std::move(fromFile));
    partRead_ = std::move(part);
    loaded_ = false;
    detach();
}

void SqliteStore::readWithoutRoom() {
    detach();
    MemoryStore fromFile;
    if (db_.openToRead(path_, /*withoutRoom=*/true) == SQLITE_OK && db_.quickCheck() == SQLITE_OK &&
        readRows(fromFile) == SQLITE_OK) {
        takeFileValues(std::move(fromFile));
        return detach();
    }
    readWhatCanBeRead();  // what the main file holds, until the whole can be read
}

void SqliteStore::loadWithoutSaving(const std::string& reason) {
    // A file that cannot be written may still be read, and the game then starts from its
    // values. Immutable comes last because it trusts the main file alone.
    for (OpenMode mode : {OpenMode::ReadOnly, OpenMode::Immutable}) {
        detach();
        MemoryStore fromFile;
        if (db_.open(path_, mode) == SQLITE_OK) {
            db_.setLockWait(kGameCommitWait);
            if (db_.quickCheck() == SQLITE_OK && readRows(fromFile) == SQLITE_OK) {
                takeFileValues(std::move(fromFile));
                persistence_ = Persistence::ReadOnly;
                break;
            }
        }
    }
    stopSaving(reason);
}

int SqliteStore::setUp(bool createTable, Clock::time_point deadline) {
    for (;;) {
        int rc = db_.exec(kConfigure);
        if (rc == SQLITE_OK && createTable) {
            // Taking the write lock first makes the table's creation wait for it like any
            // write.
            rc = db_.exec("BEGIN IMMEDIATE");
            if (rc == SQLITE_OK) rc = db_.exec(kCreateTable);
            if (rc == SQLITE_OK) rc = db_.exec("COMMIT");
            if (db_.inTransaction()) db_.exec("ROLLBACK");
        }
        if (!isBusy(rc) || Clock::now() >= deadline) return rc;
        std::this_thread::sleep_for(kSetupRetry);
    }
}

int SqliteStore::readRows(MemoryStore& into) {
    SqliteStatement select;
    int rc = select.prepare(db_.handle(), "SELECT key, type, value FROM prefs");
    while (rc == SQLITE_OK && (rc = select.step()) == SQLITE_ROW) {
        const std::string key(select.columnText(0));
        if (auto value = valueOfRow(select.columnText(1), select, 2, RowReading::Strict))
            adopt(key, *value, into);
        else if (unusableKeys_.insert(key).second)  // another program's row, or damage
            Log::line("Saved progress in " + quotedPath(path_) + ": " + quotedExcerpt(key) + " " +
                      whyUnusable(select.columnText(1), select, 2) +
                      "; the game reads it as absent");
        rc = SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqliteStore::takeFileValues(MemoryStore fromFile) {
    if (partRead_ && !loaded_) dropChangesFromAStalePart(fromFile);
    // The file holds the truth, except for what this run has changed since it started.
    if (clearPending_) fromFile.deleteAll();
    for (const std::string& key : dirty_)
        if (const StoreValue* value = values_.find(key)) fromFile.set(key, *value);
    values_ = std::move(fromFile);
    loaded_ = true;
}

void SqliteStore::dropChangesFromAStalePart(const MemoryStore& whole) {
    const std::vector<StoreEntry> part = partRead_->entries(), all = whole.entries();
    partRead_.reset();
    const bool same = std::equal(part.begin(), part.end(), all.begin(), all.end(),
                                 [](const StoreEntry& a, const StoreEntry& b) {
                                     return a.key == b.key && sameBits(a.value, b.value);
                                 });
    if (same || !hasUnsavedChanges()) return;
    Log::line("Saved progress in " + quotedPath(path_) +
              " holds newer values than the part that could be read at start-up; the " +
              std::to_string(dirty_.size() + (clearPending_ ? 1 : 0)) +
              " change(s) made from that part are dropped, and the game goes on from the saved "
              "values");
    dirty_.clear();
    clearPending_ = false;
}

void SqliteStore::adopt(const std::string& key, const StoreValue& value, MemoryStore& into) {
    const ValueRange* range = options_.limits ? options_.limits(key) : nullptr;
    const StoreValue kept = range ? clampToRange(value, *range) : value;
    if (!sameBits(kept, value) && clampedKeys_.insert(key).second)
        Log::line("Saved progress in " + quotedPath(path_) + ": " + quotedExcerpt(key) + " held " +
                  shown(value) + ", beyond what it may hold; it reads as " + shown(kept));
    into.set(key, kept);
}

void SqliteStore::saveChanges(Clock::time_point deadline) {
    if (persistence_ != Persistence::ReadWrite) return;
    if (attached_ && !hasUnsavedChanges()) return;
    if (!attached_ && !reconnect(deadline)) return;
    if (!hasUnsavedChanges()) return troubleOver();
    // The background checkpoint is finishing: the next frame saves.
    std::unique_lock<std::mutex> turn;
    if (checkpointer_ && !(turn = checkpointer_->tryWriteTurn()).owns_lock()) return;
    if (options_.patient)
        db_.setLockWait(kCommandWait);
    else if (deadline > Clock::now())
        db_.waitForLocksUntil(deadline);
    else  // a lock known to be held long is tried without waiting
        db_.setLockWait(trouble_ == Trouble::Locked ? 0ms : kGameCommitWait);
    const int rc = writeChanges();
    if (turn.owns_lock()) turn.unlock();  // the thread may need it for what follows
    if (rc == SQLITE_OK) {
        dirty_.clear();
        clearPending_ = false;
        troubleOver();
        if (logPages_ >= kMostLogPages)
            catchUp();
        else if (++commitsSinceCheckpoint_ >= kCommitsPerCheckpoint)
            checkpointSoon();
    } else if (isBusy(rc)) {
        meetTrouble(Trouble::Locked, "locked by another program", /*sayAtOnce=*/false);
    } else {
        // A full disk: once checkpointed, the log starts over in the room it already has.
        checkpointSoon();
        meetTrouble(Trouble::WriteFailed, describe(rc), /*sayAtOnce=*/true);
    }
}

int SqliteStore::writeChanges() {
    int rc = db_.exec("BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return rc;
    if (clearPending_) rc = writes_->deleteAll();
    for (auto key = dirty_.begin(); rc == SQLITE_OK && key != dirty_.end(); ++key) {
        if (const StoreValue* value = values_.find(*key)) rc = writes_->write(*key, *value);
    }
    if (rc == SQLITE_OK) rc = db_.exec("COMMIT");
    if (rc != SQLITE_OK && db_.inTransaction()) db_.exec("ROLLBACK");
    return rc;
}

void SqliteStore::markDirty(std::string_view key) {
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void SqliteStore::meetTrouble(Trouble trouble, const std::string& reason, bool sayAtOnce) {
    retryIn_ = kRetryFrames;
    reason_ = reason;
    const bool again = trouble_ == trouble;
    if (!again) troubleSince_ = Clock::now();
    trouble_ = trouble;
    // The command reports it itself. A lock in the way for a moment is another program's
    // commit (or a second copy of the game committing too), not worth a line: it is told
    // when a later attempt meets it too, after a while.
    const bool lasting = again && Clock::now() - troubleSince_ >= options_.quietLockFor;
    if (options_.patient || told_ == trouble || !(sayAtOnce || lasting)) return;
    told_ = trouble;
    if (trouble == Trouble::Locked)
        Log::line("Saved progress in " + quotedPath(path_) +
                  " is locked by another program; the game plays on and saves once it is free");
    else
        Log::line("Cannot save progress to " + quotedPath(path_) + " (" + reason +
                  "); the changes are kept in memory and saved again once there is room");
}

void SqliteStore::troubleOver() {
    if (told_ != Trouble::None)
        Log::line("Saved progress in " + quotedPath(path_) + " is saved again");
    trouble_ = told_ = Trouble::None;
    retryIn_ = 0;
}

int SqliteStore::onLogWritten(void* store, sqlite3*, const char*, int pages) {
    static_cast<SqliteStore*>(store)->logPages_ = pages;
    return SQLITE_OK;
}

void SqliteStore::catchUp() {
    if (checkpointer_) checkpointer_->waitUntilIdle();
    commitsSinceCheckpoint_ = 0;
    logPages_ = 0;
    sqlite3_wal_checkpoint_v2(db_.handle(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void SqliteStore::checkpointSoon() {
    commitsSinceCheckpoint_ = 0;
    if (!checkpointer_) checkpointer_ = std::make_unique<StoreCheckpointer>(path_);
    checkpointer_->request();
}

void SqliteStore::detach() {
    checkpointer_.reset();  // its connection goes before the file is closed or moved
    writes_->finalize();
    db_.close();
    attached_ = false;
}

void SqliteStore::stopSaving(const std::string& reason) {
    if (persistence_ == Persistence::None)
        Log::line("Cannot open saved progress at " + quotedPath(path_) + " (" + reason +
                  "); progress is kept in memory only until the game quits");
    else
        Log::line("Cannot save progress to " + quotedPath(path_) + " (" + reason +
                  "); changes are kept in memory only until the game quits");
    detach();
    if (persistence_ == Persistence::ReadWrite) persistence_ = Persistence::ReadOnly;
}

}  // namespace dl
