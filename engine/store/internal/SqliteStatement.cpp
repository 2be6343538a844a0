/*
 * Owns one prepared SQLite statement from preparation to finalizing. After prepare(), a caller
 * binds parameters, then either calls run() when no rows are expected or repeats step() and reads
 * the columns of each row. Parameters are numbered from 1 and columns from 0, as in SQLite.
 */
#include "engine/store/internal/SqliteStatement.h"

#include <sqlite3.h>

namespace dl {

SqliteStatement::~SqliteStatement() {
    finalize();
}

int SqliteStatement::prepare(sqlite3* db, std::string_view sql) {
    finalize();
    return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                              SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
}

void SqliteStatement::finalize() {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
}

void SqliteStatement::bindText(int index, std::string_view text) {
    // Keys may hold any bytes, embedded zeros included, so the length is passed explicitly.
    sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::bindInt(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
}

void SqliteStatement::bindDouble(int index, double value) {
    sqlite3_bind_double(statement_, index, value);
}

void SqliteStatement::bindNull(int index) {
    sqlite3_bind_null(statement_, index);
}

int SqliteStatement::step() {
    return statement_ ? sqlite3_step(statement_) : SQLITE_MISUSE;
}

int SqliteStatement::run() {
    int rc = step();
    // Resetting even after a failure leaves the statement ready to be bound again.
    reset();
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqliteStatement::reset() {
    sqlite3_reset(statement_);
    // A reset alone keeps the bound values; once cleared, parameters read as NULL.
    sqlite3_clear_bindings(statement_);
}

int SqliteStatement::columnType(int index) const {
    return sqlite3_column_type(statement_, index);
}

std::string_view SqliteStatement::columnText(int index) const {
    // The view points into SQLite's memory and ends with the next step, reset or finalize. The
    // length is asked for after the text, because fetching text may convert the value.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
    if (!text) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, index))};
}

std::int64_t SqliteStatement::columnInt(int index) const {
    return sqlite3_column_int64(statement_, index);
}

double SqliteStatement::columnDouble(int index) const {
    return sqlite3_column_double(statement_, index);
}

}  // namespace dl
