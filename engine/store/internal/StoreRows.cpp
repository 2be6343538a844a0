/*
 * Converts one cell of a statement's current row into an int or float value, or into words saying
 * why it has none. valueOfRow picks the conversion by the row's type text, and falls back on the
 * cell's own kind only for a lenient reading without a type. Both conversions share numberOf,
 * which decides whether text may count as a number. Nothing is wrapped or rounded to make an int
 * fit: such a cell yields no value.
 */
#include "engine/store/internal/StoreRows.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/core/NumberText.h"
#include "engine/core/TextExcerpt.h"
#include "engine/store/internal/SqliteStatement.h"

namespace dl {
namespace {

// Both limits are exact as doubles, so the comparison does not round. NaN and the infinities fail
// it.
bool fitsInt32(double value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

std::optional<double> numberInText(std::string_view text) {
    double value = 0.0;
    if (!parseNumber(text, value)) return std::nullopt;
    return value;
}

// The row's value as a number, if it is one (NULL is no number).
std::optional<double> numberOf(const SqliteStatement& row, int column, RowReading reading) {
    switch (row.columnType(column)) {
        case SQLITE_INTEGER:
            // Integers beyond 2^53 may round here. That does not reach an int, as intOf handles
            // integer cells before it calls this.
            return static_cast<double>(row.columnInt(column));
        case SQLITE_FLOAT:
            return row.columnDouble(column);
        case SQLITE_TEXT:
            if (reading == RowReading::Lenient) return numberInText(row.columnText(column));
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<StoreValue> intOf(const SqliteStatement& row, int column, RowReading reading) {
    // Integer cells are compared in 64 bits, so 2147483648 is refused and not wrapped to a
    // negative number.
    if (row.columnType(column) == SQLITE_INTEGER) {
        const std::int64_t i = row.columnInt(column);
        if (i < std::numeric_limits<std::int32_t>::min() ||
            i > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<std::int32_t>(i);
    }
    std::optional<double> n = numberOf(row, column, reading);
    // 5.0 becomes 5, while 5.5 is refused. An infinity equals its own floor, so the range test is
    // what stops it, and it has to come before the cast, which is undefined out of range.
    if (!n || *n != std::floor(*n) || !fitsInt32(*n)) return std::nullopt;
    return static_cast<std::int32_t>(*n);
}

std::optional<StoreValue> floatOf(const SqliteStatement& row, int column, RowReading reading) {
    // SQLite stores a NaN as NULL, so NULL is turned back here, before numberOf would report it as
    // no number.
    if (row.columnType(column) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    std::optional<double> n = numberOf(row, column, reading);
    if (!n) return std::nullopt;
    // Beyond the float range a conversion is undefined: such a value reads as infinite.
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    if (std::fabs(*n) > std::numeric_limits<float>::max()) return *n > 0 ? kInfinity : -kInfinity;
    return static_cast<float>(*n);
}

std::string cellOf(const SqliteStatement& row, int column) {
    switch (row.columnType(column)) {
        case SQLITE_INTEGER:
            return "the integer " + std::to_string(row.columnInt(column));
        case SQLITE_FLOAT: {
            char text[40];
            // 17 significant digits tell any two doubles apart, so 0.1 shows as
            // 0.10000000000000001.
            std::snprintf(text, sizeof text, "%.17g", row.columnDouble(column));
            return std::string("the real ") + text;
        }
        case SQLITE_TEXT:
            return "the text " + quotedExcerpt(row.columnText(column));
        case SQLITE_BLOB:
            return "a blob of " + std::to_string(row.columnText(column).size()) + " byte(s)";
        default:
            return "NULL";
    }
}

}  // namespace

std::string whyUnusable(std::string_view type, const SqliteStatement& row, int column) {
    // The type is judged first, since with an unknown one no cell could be right. With a known
    // type the cell is named: 2.5 under "int" gives "holds the real 2.5 where an int belongs".
    if (type != "int" && type != "float")
        return "has the type " + quotedExcerpt(type) + ", neither int nor float";
    return "holds " + cellOf(row, column) + " where " + (type == "int" ? "an int" : "a float") +
           " belongs";
}

std::optional<StoreValue> valueOfRow(std::string_view type, const SqliteStatement& row, int column,
                                     RowReading reading) {
    if (type == "int") return intOf(row, column, reading);
    if (type == "float") return floatOf(row, column, reading);
    // An unknown type text, such as "string", is refused in both readings; only an empty one read
    // leniently goes on.
    if (!type.empty() || reading == RowReading::Strict) return std::nullopt;
    switch (row.columnType(column)) {
        case SQLITE_INTEGER:
            // An untyped 3000000000 yields nothing; it is not retried as a float. Untyped text and
            // NULL yield nothing either.
            return intOf(row, column, reading);
        case SQLITE_FLOAT:
            return floatOf(row, column, reading);
        default:
            return std::nullopt;
    }
}

}  // namespace dl
