#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/StoreFiles.h"

namespace dl {
namespace {

// Another process (a second game, the prefs command) holds the write lock for microseconds;
// waiting longer than this means something is stuck, and the frame should not wait for it.
constexpr int kBusyTimeoutMs = 1000;
// Switching a new file to WAL can meet another process doing the same, and SQLite then
// answers "busy" at once instead of waiting (waiting could deadlock), so opening retries.
constexpr int kSetupAttempts = 200;
constexpr int kSetupRetryMs = 5;

// Values carry no column type so that SQLite keeps integers and reals exactly as bound.
// A float NaN is stored as NULL, which is how SQLite stores a bound NaN anyway.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float')),"
    " value)";

// WAL with synchronous=NORMAL makes a commit survive a killed process without an fsync per
// frame. Checkpoints happen only when asked for, so the WAL grows by about a page per
// committing frame until then: small pages (the whole store fits in two) keep that growth to
// about 1.3 KB a frame; they apply to new files only. After a checkpoint the WAL file is cut
// back to 1 MiB.
constexpr const char* kConfigure =
    "PRAGMA page_size = 1024;"
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "PRAGMA wal_autocheckpoint = 0;"
    "PRAGMA journal_size_limit = 1048576;";

constexpr const char* kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

bool isDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

bool isBusy(int rc) {
    rc &= 0xff;
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

std::string describe(int rc) {
    return sqlite3_errstr(rc);
}

bool fitsInt32(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path) {
    std::unique_ptr<SqliteStore> store(new SqliteStore(path));
    store->attach();
    return store;
}

SqliteStore::SqliteStore(std::string path) : path_(std::move(path)) {}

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
    if (persistence_ != Persistence::ReadWrite || (!clearPending_ && dirty_.empty())) return;
    const int rc = writeChanges();
    if (rc == SQLITE_OK) {
        dirty_.clear();
        clearPending_ = false;
        if (lockedOut_) waitForLocks(true);
    } else if (isBusy(rc)) {
        // The changes stay dirty and go with the next frame's commit. Until then frames
        // try without waiting, so a lock held for long does not stall every frame.
        if (!lockedOut_)
            Log::line("Saved progress in " + path_ +
                      " is held by another program; saving again next frame");
        waitForLocks(false);
    } else {
        stopSaving(describe(rc));
    }
}

void SqliteStore::checkpoint() {
    commit();
    if (persistence_ != Persistence::ReadWrite) return;
    // Passive: copies what it can without waiting for other connections. A failure here
    // loses nothing, the frames stay in the WAL for the next attempt.
    sqlite3_wal_checkpoint_v2(db_.handle(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void SqliteStore::close() {
    waitForLocks(true);
    commit();
    upsert_.finalize();
    deleteAll_.finalize();
    db_.close();  // the last connection to close checkpoints and removes the WAL
    if (persistence_ == Persistence::ReadWrite) persistence_ = Persistence::ReadOnly;
}

std::vector<StoreEntry> SqliteStore::entries() const {
    return values_.entries();
}

void SqliteStore::attach() {
    if (std::string reason = createParentFolders(path_); !reason.empty()) return stopSaving(reason);
    int rc = openSoundFile(OpenMode::ReadWrite);
    if (isDamage(rc)) rc = startOverFromDamage();
    if (rc != SQLITE_OK) return loadWithoutSaving(describe(rc));

    const int setupRc = configure();
    if (int loadRc = load(); loadRc != SQLITE_OK) {
        values_.deleteAll();
        return stopSaving(describe(setupRc != SQLITE_OK ? setupRc : loadRc));
    }
    persistence_ = Persistence::ReadOnly;
    if (db_.isReadOnly()) return stopSaving("the file is read-only");
    if (setupRc != SQLITE_OK) return stopSaving(describe(setupRc));
    if (int prepareRc = prepareWrites(); prepareRc != SQLITE_OK)
        return stopSaving(describe(prepareRc));
    persistence_ = Persistence::ReadWrite;
}

int SqliteStore::startOverFromDamage() {
    db_.keepJournalsOnClose();
    db_.close();
    std::optional<std::string> aside = moveDamagedFileAside(path_);
    if (!aside) return SQLITE_CORRUPT;
    Log::line("Saved progress in " + path_ + " was damaged; kept it as " + *aside +
              " and started a fresh store");
    return openSoundFile(OpenMode::ReadWrite);
}

int SqliteStore::openSoundFile(OpenMode mode) {
    int rc = db_.open(path_, mode);
    if (rc != SQLITE_OK) return rc;
    waitForLocks(true);
    // A damaged file often opens without complaint and fails only at its first statement.
    return db_.quickCheck();
}

void SqliteStore::loadWithoutSaving(const std::string& reason) {
    // A file that cannot be written may still be read, and the game then starts from its
    // values. Immutable comes last because it trusts the main file alone.
    for (OpenMode mode : {OpenMode::ReadOnly, OpenMode::Immutable}) {
        if (openSoundFile(mode) == SQLITE_OK && load() == SQLITE_OK) {
            persistence_ = Persistence::ReadOnly;
            break;
        }
        values_.deleteAll();
    }
    stopSaving(reason);
}

int SqliteStore::configure() {
    int rc = SQLITE_OK;
    for (int attempt = 0; attempt < kSetupAttempts; ++attempt) {
        rc = db_.exec(kConfigure);
        // Taking the write lock first makes the schema check wait for it like any write.
        if (rc == SQLITE_OK) rc = db_.exec("BEGIN IMMEDIATE");
        if (rc == SQLITE_OK) rc = db_.exec(kCreateTable);
        if (rc == SQLITE_OK) rc = db_.exec("COMMIT");
        if (db_.inTransaction()) db_.exec("ROLLBACK");
        if (!isBusy(rc)) break;
        sqlite3_sleep(kSetupRetryMs);
    }
    return rc;
}

int SqliteStore::load() {
    SqliteStatement select;
    int rc = select.prepare(db_.handle(), "SELECT key, type, value FROM prefs");
    if (rc != SQLITE_OK) return rc;
    while ((rc = select.step()) == SQLITE_ROW) {
        const std::string_view type = select.columnText(1);
        const int valueType = select.columnType(2);
        if (type == "int" && valueType == SQLITE_INTEGER && fitsInt32(select.columnInt(2))) {
            values_.set(select.columnText(0), static_cast<std::int32_t>(select.columnInt(2)));
        } else if (type == "float" && valueType == SQLITE_NULL) {
            values_.set(select.columnText(0), std::numeric_limits<float>::quiet_NaN());
        } else if (type == "float" && (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)) {
            values_.set(select.columnText(0), static_cast<float>(select.columnDouble(2)));
        }
        // Any other row was not written by this store and is left alone.
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int SqliteStore::prepareWrites() {
    const int rc = upsert_.prepare(db_.handle(), kUpsert);
    return rc != SQLITE_OK ? rc : deleteAll_.prepare(db_.handle(), "DELETE FROM prefs");
}

int SqliteStore::writeChanges() {
    int rc = db_.exec("BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return rc;
    if (clearPending_) rc = deleteAll_.run();
    for (auto key = dirty_.begin(); rc == SQLITE_OK && key != dirty_.end(); ++key) {
        if (const StoreValue* value = values_.find(*key)) rc = writeEntry(*key, *value);
    }
    if (rc == SQLITE_OK) rc = db_.exec("COMMIT");
    if (rc != SQLITE_OK && db_.inTransaction()) db_.exec("ROLLBACK");
    return rc;
}

int SqliteStore::writeEntry(std::string_view key, const StoreValue& value) {
    upsert_.bindText(1, key);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        upsert_.bindText(2, "int");
        upsert_.bindInt(3, *i);
    } else if (const float f = std::get<float>(value); std::isnan(f)) {
        upsert_.bindText(2, "float");
        upsert_.bindNull(3);
    } else {
        upsert_.bindText(2, "float");
        upsert_.bindDouble(3, f);
    }
    return upsert_.run();
}

void SqliteStore::markDirty(std::string_view key) {
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void SqliteStore::waitForLocks(bool wait) {
    lockedOut_ = !wait;
    if (db_.isOpen()) sqlite3_busy_timeout(db_.handle(), wait ? kBusyTimeoutMs : 0);
}

void SqliteStore::stopSaving(const std::string& reason) {
    if (persistence_ == Persistence::None)
        Log::line("Cannot open saved progress at " + path_ + " (" + reason +
                  "); progress is kept in memory only until the game quits");
    else
        Log::line("Cannot save progress to " + path_ + " (" + reason +
                  "); changes are kept in memory only until the game quits");
    upsert_.finalize();
    deleteAll_.finalize();
    db_.close();
    if (persistence_ == Persistence::ReadWrite) persistence_ = Persistence::ReadOnly;
}

}  // namespace dl
