// Values edited in the file (or damaged there) are brought into their key's range as they are
// read, so the game never meets a coin count at the int limit or a best distance of 1e39.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteStore.h"
#include "persistence/PrefsRanges.h"
#include "tests/support/TempFolder.h"

namespace dl {
namespace {

struct Tampered {
    const char* key;
    const char* type;
    const char* value;  // SQL literal, as another program might have written it
    StoreValue reads;
    bool logged;
};

const Tampered kTampered[] = {
    // Counters and balances: the int limits would overflow at the next coin.
    {"TotalCoins", "int", "2147483647", 1000000000, true},
    {"MissionCoinsCount", "int", "-2147483648", -1000000000, true},
    {"AddMissionCoins", "int", "-5", -5, false},  // what the game may write stays
    {"MagnetCost", "int", "2000000000", 1000000000, true},
    // A price is never below the first price of its upgrade.
    {"MultiplierCost", "int", "-1000000000", 2000, true},
    {"JumpCost", "int", "0", 4000, true},
    {"FlyCost", "int", "5000", 5000, false},
    // Floats: beyond the float range, infinite, not a number.
    {"BestDistance", "float", "1e39", 1e9f, true},
    {"BestScore", "float", "NULL", 0.f, true},
    // Values that size loops, divide or index.
    {"FlyPower_Ingame", "int", "2147483640", 8, true},
    {"MultiplierCount_Ingame", "int", "0", 1, true},
    {"MagnetCount_Ingame", "int", "-3", 1, true},
    {"JumpPower_Ingame", "int", "6", 6, false},
    {"MagnetPower", "int", "7", 4, true},
    {"Mission", "int", "99", 11, true},
    {"isPlayer3Purchased", "int", "2147483647", 1000000000, true},
    // Keys of no range are taken as they are.
    {"SomeOtherKey", "int", "2147483647", 2147483647, false},
};

TEST(TamperedValuesTest, EachValueIsBroughtIntoItsKeysRangeWithOneLinePerKey) {
    Log::setEcho(false);
    Log::clear();
    test::TempFolder folder;
    const std::string path = folder.file("prefs.db");
    SqliteStore::open(path)->close();  // the store's own table
    {
        SqliteDatabase db;
        ASSERT_EQ(db.open(path, OpenMode::ReadWrite), 0);
        for (const Tampered& t : kTampered) {
            const std::string sql = std::string("INSERT INTO prefs VALUES ('") + t.key + "', '" +
                                    t.type + "', " + t.value + ")";
            ASSERT_EQ(db.exec(sql.c_str()), 0) << sql;
        }
    }

    StoreOptions options;
    options.limits = PrefsKeys::rangeOf;
    for (int launch = 0; launch < 2; ++launch) {
        Log::clear();
        auto store = SqliteStore::open(path, options);
        int loggedKeys = 0;
        for (const Tampered& t : kTampered) {
            SCOPED_TRACE(t.key);
            const std::vector<StoreEntry> all = store->entries();
            auto entry = std::find_if(all.begin(), all.end(),
                                      [&](const StoreEntry& e) { return e.key == t.key; });
            ASSERT_NE(entry, all.end());
            EXPECT_EQ(entry->value, t.reads);
            // Built up piece by piece: GCC 12 misreads "'" + std::string(..) as overlapping.
            std::string held = "'";
            held += t.key;
            held += "' held";
            int lines = 0;
            for (const std::string& line : Log::lines())
                lines += line.find(held) != std::string::npos;
            EXPECT_EQ(lines, t.logged ? 1 : 0);
            loggedKeys += t.logged;
        }
        EXPECT_EQ(Log::lines().size(), static_cast<std::size_t>(loggedKeys));
        // Reading leaves the file as it was: a value the game has not written again is
        // checked again at the next launch.
    }
}

TEST(TamperedValuesTest, EveryValueTheGameWritesIsWithinItsRange) {
    const std::pair<const char*, std::vector<double>> written[] = {
        {"TotalCoins", {-1500, 0, 10000, 999999999}},
        {"MissionCoinsCount", {-3, 0, 3000}},
        {"BestDistance", {0, 0.4, 123456.7}},
        {"MagnetPower", {0, 4}},
        {"MagnetCost", {1000, 5000}},
        {"MagnetCount_Ingame", {1, 3, 9}},
        {"MultiplierCount_Ingame", {1, 2, 16}},
        {"FlyPower_Ingame", {0, 2, 8}},
        {"JumpPower_Ingame", {0, 8}},
        {"Mission", {0, 1, 11}},
        {"isPlayer1Purchased", {0, 1}},
        {"tutorials", {0, 1, 2, 57}},
    };
    for (const auto& [key, values] : written) {
        const ValueRange* range = PrefsKeys::rangeOf(key);
        ASSERT_NE(range, nullptr) << key;
        for (double v : values) {
            EXPECT_GE(v, range->lowest) << key;
            EXPECT_LE(v, range->highest) << key;
        }
    }
}

}  // namespace
}  // namespace dl
