#include "engine/store/internal/StoreSalvage.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "engine/store/SqliteDatabase.h"
#include "engine/store/internal/SqliteStatement.h"
#include "engine/store/internal/StoreRows.h"

namespace dl {
namespace {

// Where a row's parts are, as column expressions of the `prefs` table.
struct Layout {
    std::string key, type, value;  // type is "''" when the table has no type column
};

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string quotedName(std::string_view name) {
    std::string out = "\"";
    for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::optional<Layout> layoutOf(SqliteDatabase& db) {
    SqliteStatement info;
    if (info.prepare(db.handle(), "PRAGMA table_info(prefs)") != SQLITE_OK) return std::nullopt;
    std::vector<std::string> names;
    while (info.step() == SQLITE_ROW) names.emplace_back(info.columnText(1));
    if (names.size() < 2) return std::nullopt;
    const auto named = [&](const char* wanted) -> std::optional<std::string> {
        for (const std::string& n : names)
            if (lower(n) == wanted) return quotedName(n);
        return std::nullopt;
    };
    auto key = named("key"), type = named("type"), value = named("value");
    if (key && value) return Layout{*key, type.value_or("''"), *value};
    // Other names: the first column is the key, then the type (when there are three), then
    // the value. A row that does not read as a key and a value is skipped anyway.
    if (names.size() == 2) return Layout{quotedName(names[0]), "''", quotedName(names[1])};
    return Layout{quotedName(names[0]), quotedName(names[1]), quotedName(names[2])};
}

class Rescue {
  public:
    Rescue(SqliteDatabase& db, Layout layout) : db_(db), layout_(std::move(layout)) {}

    // Reads rows from `tail` (a FROM clause and what follows) until the first error.
    void readRows(const std::string& tail) {
        SqliteStatement rows;
        const std::string sql =
            "SELECT " + layout_.key + ", " + layout_.type + ", " + layout_.value + " " + tail;
        if (rows.prepare(db_.handle(), sql) != SQLITE_OK) return;
        while (rows.step() == SQLITE_ROW) keep(rows);
    }

    // Looks up, one by one, the rows that the key index lists and the scans missed.
    void readRowsThroughIndex() {
        SqliteStatement ids, row;
        if (ids.prepare(db_.handle(), "SELECT rowid, " + layout_.key + " FROM prefs ORDER BY " +
                                          layout_.key) != SQLITE_OK)
            return;
        const std::string one = "SELECT " + layout_.key + ", " + layout_.type + ", " +
                                layout_.value + " FROM prefs WHERE rowid = ?1";
        if (row.prepare(db_.handle(), one) != SQLITE_OK) return;
        while (ids.step() == SQLITE_ROW) {
            if (found_.count(std::string(ids.columnText(1)))) continue;
            row.bindInt(1, ids.columnInt(0));
            if (row.step() == SQLITE_ROW) keep(row);
            row.reset();
        }
    }

    std::vector<StoreEntry> entries() const {
        std::vector<StoreEntry> all;
        for (const auto& [key, value] : found_) all.push_back({key, value});
        return all;
    }

  private:
    void keep(const SqliteStatement& row) {
        if (row.columnType(0) != SQLITE_TEXT) return;
        if (auto value = valueOfRow(row.columnText(1), row, 2, RowReading::Lenient))
            found_.insert_or_assign(std::string(row.columnText(0)), *value);
    }

    SqliteDatabase& db_;
    Layout layout_;
    std::map<std::string, StoreValue> found_;
};

}  // namespace

std::vector<StoreEntry> salvageEntries(const std::string& path) {
    SqliteDatabase db;
    if (db.openToRead(path) != SQLITE_OK) return {};
    // Lets a file whose last pages are cut off open at all (SQLite then trusts the file's
    // size over its header); the connection is read-only, so nothing is written.
    db.exec("PRAGMA writable_schema = ON");
    std::optional<Layout> layout = layoutOf(db);
    if (!layout) return {};
    Rescue rescue(db, *layout);
    rescue.readRows("FROM prefs");
    rescue.readRows("FROM prefs ORDER BY rowid DESC");
    rescue.readRowsThroughIndex();
    return rescue.entries();
}

}  // namespace dl
