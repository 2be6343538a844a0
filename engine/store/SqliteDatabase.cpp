#include "engine/store/SqliteDatabase.h"

#include <sqlite3.h>

#include "engine/store/SqliteStatement.h"

namespace dl {

SqliteDatabase::~SqliteDatabase() {
    close();
}

int SqliteDatabase::open(const std::string& path) {
    close();
    int rc =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db_);  // a failed open still hands back a handle to release
        db_ = nullptr;
    }
    return rc;
}

void SqliteDatabase::close() {
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool SqliteDatabase::isReadOnly() const {
    return sqlite3_db_readonly(db_, "main") == 1;
}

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
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
    // A sound file yields the single row "ok"; anything else lists the damage found.
    return check.columnText(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

}  // namespace dl
