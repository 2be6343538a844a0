#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/store/SavedStore.h"

namespace dl {

class SqliteStatement;

enum class RowReading {
    // The store's own rows: "int" with an integer that fits 32 bits, "float" with a real or an
    // integer, or NULL for a NaN; a whole real that fits 32 bits (as another program may have
    // written it) is read under "int" too. Anything else cannot be used (see whyUnusable).
    Strict,
    // Rows rescued from a file that is damaged or laid out otherwise: a number written as
    // text, or a whole real under "int", is read too, and without a type the value's own
    // kind decides (an integer that fits is an int, a real a float).
    Lenient,
};

// The saved value a row holds in `column` of the statement's current row, with the row's
// type text ("int" or "float"; empty when the table has no type column, Lenient only).
std::optional<StoreValue> valueOfRow(std::string_view type, const SqliteStatement& row, int column,
                                     RowReading reading);

// Why a row of the store's own table yields no value under Strict, in words that follow its
// key: "holds the text '50000' where an int belongs".
std::string whyUnusable(std::string_view type, const SqliteStatement& row, int column);

}  // namespace dl
