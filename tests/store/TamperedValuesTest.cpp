// Values edited in the file (or damaged there) are brought into their key's range as they are
// read, so the game never meets a coin count at the int limit or a best distance of 1e39.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/store/PrefsCommand.h"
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

// Rows another program wrote in a type of its own. A number in another numeric type reads as
// that number where it is exact; anything else reads as absent, and is never silent: the game
// logs it, `prefs dump` shows it and fails, `prefs get` fails.
struct OtherTyped {
    const char* key;
    const char* type;
    const char* value;                // SQL literal
    std::optional<StoreValue> reads;  // none: absent
    const char* said;                 // what the log line and dump say, "" when read
};

const OtherTyped kOtherTyped[] = {
    {"TotalCoins", "int", "'50000'", std::nullopt, "holds the text '50000' where an int belongs"},
    {"AddMissionCoins", "int", "50000.0", 50000, ""},
    {"MissionCoinsCount", "int", "12.5", std::nullopt, "holds the real 12.5 where an int belongs"},
    {"Mission", "int", "NULL", std::nullopt, "holds NULL where an int belongs"},
    {"tutorials", "int", "X'0102'", std::nullopt, "holds a blob of 2 byte(s) where an int belongs"},
    {"number", "int", "5000000000", std::nullopt,
     "holds the integer 5000000000 where an int belongs"},
    {"BestDistance", "float", "'12.5'", std::nullopt,
     "holds the text '12.5' where a float belongs"},
    {"BestScore", "float", "7", 7.f, ""},
};

TEST(TamperedValuesTest, OtherTypesReadWhereExactAndAreNeverSilentlyLost) {
    Log::setEcho(false);
    Log::clear();
    test::TempFolder folder;
    const std::string path = folder.file("prefs.db");
    SqliteStore::open(path)->close();
    {
        SqliteDatabase db;
        ASSERT_EQ(db.open(path, OpenMode::ReadWrite), 0);
        for (const OtherTyped& t : kOtherTyped) {
            const std::string sql = std::string("INSERT INTO prefs VALUES ('") + t.key + "', '" +
                                    t.type + "', " + t.value + ")";
            ASSERT_EQ(db.exec(sql.c_str()), 0) << sql;
        }
    }
    std::ostringstream out, err;
    EXPECT_EQ(runPrefsCommand({"dump", "--prefs", path}, out, err), 1);
    EXPECT_NE(err.str().find("holds 6 value(s) that the game cannot use"), std::string::npos)
        << err.str();

    auto store = SqliteStore::open(path);
    for (const OtherTyped& t : kOtherTyped) {
        SCOPED_TRACE(t.key);
        const std::vector<StoreEntry> all = store->entries();
        auto entry = std::find_if(all.begin(), all.end(),
                                  [&](const StoreEntry& e) { return e.key == t.key; });
        ASSERT_EQ(entry != all.end(), t.reads.has_value());
        if (t.reads) {
            EXPECT_EQ(entry->value, *t.reads);
        }
        const std::string line = std::string("'").append(t.key).append("' ").append(t.said).append(
            "; the game reads it as absent");
        int lines = 0;
        for (const std::string& logged : Log::lines())
            lines += logged.find(line) != std::string::npos;
        EXPECT_EQ(lines, *t.said ? 1 : 0);
        EXPECT_EQ(out.str().find(std::string(t.key) + "\t" + t.type + "\t(unusable: " + t.said +
                                 ")\n") != std::string::npos,
                  *t.said != 0)
            << out.str();
        std::ostringstream value, why;
        EXPECT_EQ(runPrefsCommand({"get", t.key, "--prefs", path}, value, why), *t.said ? 1 : 0);
        if (*t.said) {
            EXPECT_NE(why.str().find(t.said), std::string::npos) << why.str();
        }
    }
    EXPECT_EQ(Log::lines().size(), 6u);
}

// A store whose table was renamed (by hand, by a tool) is not taken for a fresh installation
// without a word.
TEST(TamperedValuesTest, AStoreWhoseTableWasRenamedIsToldOf) {
    Log::setEcho(false);
    Log::clear();
    test::TempFolder folder;
    const std::string path = folder.file("prefs.db");
    SqliteStore::open(path)->setInt("TotalCoins", 50000);
    {
        SqliteDatabase db;
        ASSERT_EQ(db.open(path, OpenMode::ReadWrite), 0);
        ASSERT_EQ(db.exec("ALTER TABLE prefs RENAME TO prefs_old"), 0);
    }
    std::ostringstream out, err;
    EXPECT_EQ(runPrefsCommand({"dump", "--prefs", path}, out, err), 1);
    EXPECT_NE(err.str().find("has no prefs table, only other tables ('prefs_old')"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(SqliteStore::open(path)->getInt("TotalCoins", 0), 0);
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].find("has no prefs table, only other tables ('prefs_old'); the game "
                                   "starts without saved progress"),
              std::string::npos)
        << Log::lines()[0];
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
