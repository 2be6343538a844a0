// What the prefs command says of a store that another program has written into: rows of a
// type of its own, a table renamed.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>

#include "app/PrefsCommand.h"
#include "engine/core/Log.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteStore.h"
#include "tests/support/TempFolder.h"

namespace dl {
namespace {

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

}  // namespace
}  // namespace dl
