/*
 * Binds key, type name and value to one upsert, the type name recording whether the number was an
 * int or a float.
 */
#include "engine/store/internal/StoreWrites.h"

#include <sqlite3.h>

#include <cmath>

namespace dl {
namespace {

// ON CONFLICT (key) prepares only if key is the primary key or otherwise unique.
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

}  // namespace

int StoreWrites::prepare(sqlite3* db) {
    const int rc = upsert_.prepare(db, kUpsert);
    // The first failure is returned and the delete is then not prepared.
    return rc != SQLITE_OK ? rc : deleteAll_.prepare(db, "DELETE FROM prefs");
}

void StoreWrites::finalize() {
    upsert_.finalize();
    deleteAll_.finalize();
}

int StoreWrites::write(std::string_view key, const StoreValue& value) {
    upsert_.bindText(1, key);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        upsert_.bindText(2, "int");
        upsert_.bindInt(3, *i);
    } else if (const float f = std::get<float>(value); std::isnan(f)) {
        upsert_.bindText(2, "float");
        upsert_.bindNull(3);
    } else {
        upsert_.bindText(2, "float");
        // Widening float to double is exact, so narrowing it back gives the same float.
        upsert_.bindDouble(3, f);
    }
    return upsert_.run();
}

int StoreWrites::deleteAll() {
    return deleteAll_.run();
}

}  // namespace dl
