// What every back end of the saved progress promises the game's behaviours.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "tests/support/TempFolder.h"

namespace dl {
namespace {

// One row per back end. The name becomes the suffix of each generated test name, so it may hold
// only letters, digits and underscores and must be unique.
struct Backend {
    const char* name;
    std::function<std::unique_ptr<SavedStore>(const test::TempFolder&)> make;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// struct would be shown as raw bytes.
void PrintTo(const Backend& param, std::ostream* out) {
    *out << param.name;
}

const Backend kBackends[] = {
    {"Memory", [](const test::TempFolder&) { return std::make_unique<MemoryStore>(); }},
    {"Sqlite", [](const test::TempFolder& f) { return SqliteStore::open(f.file("prefs.db")); }},
};

class SavedStoreTest : public testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        Log::setEcho(false);
        store = GetParam().make(folder);
    }
    // Declared before the store: members are destroyed in reverse order, so the store goes before
    // the folder its file lies in.
    test::TempFolder folder;
    std::unique_ptr<SavedStore> store;
};

TEST_P(SavedStoreTest, AbsentKeysReadAsTheReadersDefault) {
    EXPECT_EQ(store->getInt("MagnetCost", 1000), 1000);
    EXPECT_EQ(store->getInt("MagnetCost", 0), 0);
    EXPECT_EQ(store->getFloat("BestDistance", 2.5f), 2.5f);
    EXPECT_TRUE(store->entries().empty());
}

TEST_P(SavedStoreTest, AKeyHasOneTypeAndTheLastWriteSetsIt) {
    store->setInt("k", 7);
    EXPECT_EQ(store->getInt("k", -1), 7);
    // The key holds an int, so a float read gets its default, not 7 converted to 7.0.
    EXPECT_EQ(store->getFloat("k", -1.0f), -1.0f);

    store->setFloat("k", 0.5f);
    EXPECT_EQ(store->getFloat("k", -1.0f), 0.5f);
    EXPECT_EQ(store->getInt("k", -1), -1);
    // One entry, not two: the float replaced the int instead of being kept beside it.
    EXPECT_EQ(store->entries().size(), 1u);
}

TEST_P(SavedStoreTest, KeysAreCaseSensitive) {
    store->setInt("MagnerPower", 1);
    store->setInt("magnerpower", 2);
    EXPECT_EQ(store->getInt("MagnerPower", 0), 1);
    EXPECT_EQ(store->getInt("magnerpower", 0), 2);
    EXPECT_EQ(store->getInt("MAGNERPOWER", 0), 0);
}

TEST_P(SavedStoreTest, DeleteAllBringsBackEveryDefault) {
    store->setInt("TotalCoins", 500);
    store->setFloat("BestDistance", 99.0f);
    store->deleteAll();
    EXPECT_EQ(store->getInt("TotalCoins", 0), 0);
    EXPECT_EQ(store->getFloat("BestDistance", 0.0f), 0.0f);
    // A cleared store must still take writes, even for a key it held before.
    store->setInt("TotalCoins", 3);
    EXPECT_EQ(store->getInt("TotalCoins", 0), 3);
}

TEST_P(SavedStoreTest, EntriesAreSortedByKey) {
    store->setInt("b", 2);
    store->setFloat("a", 1.0f);
    store->setInt("B", 3);
    std::vector<std::string> keys;
    for (const StoreEntry& entry : store->entries()) keys.push_back(entry.key);
    // The order is by character code: 'B' is 66, 'a' is 97 and 'b' is 98. An order that ignored
    // case would put "a" first.
    EXPECT_EQ(keys, (std::vector<std::string>{"B", "a", "b"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, SavedStoreTest, testing::ValuesIn(kBackends),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dl
