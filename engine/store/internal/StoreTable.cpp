/*
 * Reads a database's schema to judge whether its `prefs` table can be used as the store.
 * inspectPrefsTable first looks the name up in sqlite_schema, then turns each table_info row into
 * a Column and lets fits compare the three with the expected layout. Results travel two ways: `rc`
 * carries SQLite errors, the TableFit the verdict, so `rc` has to be checked first.
 */
#include "engine/store/internal/StoreTable.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/TextExcerpt.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/internal/SqliteStatement.h"

namespace dl {
namespace {

enum class Affinity { Integer, Text, Blob, Real, Numeric };

std::string upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// SQLite's rules for the affinity of a declared column type, in their order.
Affinity affinityOf(std::string_view declared) {
    const std::string type = upper(declared);
    const auto has = [&](const char* part) { return type.find(part) != std::string::npos; };
    // The order decides: "FLOATING POINT" contains INT, so it is Integer although FLOA matches
    // too.
    if (has("INT")) return Affinity::Integer;
    if (has("CHAR") || has("CLOB") || has("TEXT")) return Affinity::Text;
    // A column declared without a type lands here, which is what the value column needs.
    if (type.empty() || has("BLOB")) return Affinity::Blob;
    if (has("REAL") || has("FLOA") || has("DOUB")) return Affinity::Real;
    return Affinity::Numeric;
}

struct Column {
    std::string name;
    Affinity affinity;
    int primaryKey;  // position in the primary key, 0 when not part of it
};

// Both keep text as written; Numeric affinity would store a key "007" as the number 7.
bool isTextLike(Affinity a) {
    return a == Affinity::Text || a == Affinity::Blob;
}

bool fits(const std::vector<Column>& columns) {
    // Also guards the indexing below.
    if (columns.size() != 3) return false;
    const Column& key = columns[0];
    const Column& type = columns[1];
    const Column& value = columns[2];
    // Names arrive uppercased, so their case in the file does not matter. Key at position 1 and
    // the others at 0 rule out a composite primary key.
    return key.name == "KEY" && type.name == "TYPE" && value.name == "VALUE" &&
           key.primaryKey == 1 && type.primaryKey == 0 && value.primaryKey == 0 &&
           isTextLike(key.affinity) && isTextLike(type.affinity) &&
           value.affinity == Affinity::Blob;
}

}  // namespace

std::string tablesIn(SqliteDatabase& db) {
    SqliteStatement tables;
    std::string names;
    if (tables.prepare(db.handle(),
                       "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name") !=
        SQLITE_OK)
        return names;
    // An error ends the loop like the last row does, leaving the names gathered so far.
    while (tables.step() == SQLITE_ROW)
        names += (names.empty() ? "" : ", ") + quotedExcerpt(tables.columnText(0));
    return names;
}

TableFit inspectPrefsTable(SqliteDatabase& db, int& rc) {
    SqliteStatement kind;
    // SQLite matches table names without regard to case, so a table `Prefs` has to be found too.
    rc = kind.prepare(db.handle(),
                      "SELECT type FROM sqlite_schema WHERE name = 'prefs' COLLATE NOCASE");
    if (rc != SQLITE_OK) return TableFit::Missing;
    rc = kind.step();
    // No row is an answer, not an error.
    if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
        return TableFit::Missing;
    }
    if (rc != SQLITE_ROW) return TableFit::Missing;
    // A view called `prefs`, for example, ends here.
    if (kind.columnText(0) != "table") {
        rc = SQLITE_OK;
        return TableFit::Foreign;
    }
    SqliteStatement info;
    rc = info.prepare(db.handle(), "PRAGMA table_info(prefs)");
    if (rc != SQLITE_OK) return TableFit::Missing;
    // Filled from table_info's fields 1 (name), 2 (declared type) and 5 (primary key position).
    std::vector<Column> columns;
    // Ordered by position: key, type, value in the store's own table.
    while ((rc = info.step()) == SQLITE_ROW)
        columns.push_back({upper(info.columnText(1)), affinityOf(info.columnText(2)),
                           static_cast<int>(info.columnInt(5))});
    if (rc != SQLITE_DONE) return TableFit::Missing;
    rc = SQLITE_OK;
    return fits(columns) ? TableFit::Usable : TableFit::Foreign;
}

}  // namespace dl
