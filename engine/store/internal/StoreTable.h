#pragma once

#include <string>

namespace dl {

class SqliteDatabase;

enum class TableFit {
    Missing,  // no `prefs` table yet: a new store
    Usable,   // laid out as this store lays it out
    Foreign,  // a `prefs` table that this store cannot read or write faithfully
};

// What the file's `prefs` table is. Usable means exactly the columns key, type and value, the
// key the primary key, key and type holding text, and the value without a type of its own:
// a declared type makes SQLite convert what is written (an int written into a REAL or TEXT
// column no longer reads back as an int), and other columns fail every write. `rc` is set to
// the SQLite error when the layout cannot be read at all (then the result means nothing).
TableFit inspectPrefsTable(SqliteDatabase& db, int& rc);

// The file's tables, quoted and joined by ", " ("" for none): a file without a `prefs` table
// that holds others may be a store whose table was renamed, and starting it empty would look
// like progress reset.
std::string tablesIn(SqliteDatabase& db);

}  // namespace dl
