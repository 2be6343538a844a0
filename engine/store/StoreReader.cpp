/*
 * Turns a store file into sorted entries and a status, through a read-only SQLite connection. The
 * path is checked first, then readOnce opens the file, checks it, inspects the table layout and
 * only then reads rows. An SQLite error at one of these steps goes to failed, which picks the
 * status and, for damage, collects what salvage can reach. A row without a usable value is listed
 * apart and does not fail the reading.
 */
#include "engine/store/StoreReader.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/core/FileKind.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/StoreFiles.h"
#include "engine/store/internal/SqliteStatement.h"
#include "engine/store/internal/StoreRows.h"
#include "engine/store/internal/StoreSalvage.h"
#include "engine/store/internal/StoreTable.h"

namespace dl {
namespace {

using Status = StoreReading::Status;

StoreReading failed(int rc, const std::string& path) {
    StoreReading reading;
    if (isBusy(rc)) {
        reading.status = Status::Locked;
    } else if (isDamage(rc)) {
        reading.status = Status::Damaged;
        reading.entries = salvageEntries(path);
    } else {
        reading.status = Status::Unreadable;
    }
    reading.detail = describe(rc);
    return reading;
}

// One attempt; `rc` tells the SQLite error it failed with.
StoreReading readOnce(const std::string& path, std::chrono::milliseconds lockWait, bool withoutRoom,
                      int& rc) {
    SqliteDatabase db;
    rc = db.openToRead(path, withoutRoom);
    if (rc != SQLITE_OK) return failed(rc, path);
    db.setLockWait(lockWait);
    if ((rc = db.quickCheck()) != SQLITE_OK) return failed(rc, path);
    // rc is tested before fit, because an error here must end as a failure and not be taken for a
    // missing or foreign table.
    const TableFit fit = inspectPrefsTable(db, rc);
    if (rc != SQLITE_OK) return failed(rc, path);
    // A database with no tables at all reads as an empty store; one that holds other tables
    // belongs to something else and is reported as foreign.
    if (fit == TableFit::Missing) {
        if (std::string tables = tablesIn(db); !tables.empty())
            return {Status::Foreign,
                    {},
                    "it has no prefs table, only other tables (" + tables + ")",
                    {}};
        return {Status::Read, {}, "", {}};
    }
    if (fit == TableFit::Foreign)
        return {Status::Foreign, salvageEntries(path), "its prefs table is laid out otherwise", {}};

    StoreReading reading{Status::Read, {}, "", {}};
    SqliteStatement select;
    rc = select.prepare(db.handle(), "SELECT key, type, value FROM prefs ORDER BY key");
    while (rc == SQLITE_OK && (rc = select.step()) == SQLITE_ROW) {
        std::string key(select.columnText(0));
        if (auto value = valueOfRow(select.columnText(1), select, 2, RowReading::Strict))
            reading.entries.push_back({std::move(key), *value});
        else
            reading.unusable.push_back({std::move(key), std::string(select.columnText(1)),
                                        whyUnusable(select.columnText(1), select, 2)});
        // Resetting rc lets the loop condition pass for the next row. The loop therefore ends with
        // SQLITE_DONE or with an error code.
        rc = SQLITE_OK;
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    // An error halfway drops the rows gathered so far: failed starts a new reading, and for damage
    // salvage reads the file again by its own ways.
    return rc == SQLITE_OK ? reading : failed(rc, path);
}

}  // namespace

StoreReading readStoreFile(const std::string& path, std::chrono::milliseconds lockWait) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // exists is also false when the parent is a plain file, so that case is told apart here.
    // Otherwise the default reading, Absent, is returned.
    if (!fs::exists(path, ec)) {
        const fs::path folder = fs::path(path).parent_path();
        if (!folder.empty() && fs::exists(folder, ec) && !fs::is_directory(folder, ec))
            return {Status::Unreadable, {}, "its folder is a file", {}};
        return {};
    }
    if (std::string kind = notAPlainFile(path); !kind.empty())
        return {Status::Unreadable, {}, "it is " + kind, {}};
    int rc = SQLITE_OK;
    StoreReading reading = readOnce(path, lockWait, /*withoutRoom=*/false, rc);
    // Reading through the log may have to rebuild its index in the file beside it, and a full
    // disk has no room for that: the index is then built in memory.
    if (isNoRoom(rc)) reading = readOnce(path, lockWait, /*withoutRoom=*/true, rc);
    return reading;
}

}  // namespace dl
