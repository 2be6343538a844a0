// The facade the behaviours call, the subsystem that saves each frame, and the key names.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/Prefs.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreSubsystem.h"
#include "persistence/PrefsKeys.h"
#include "tests/support/TempFolder.h"

namespace dl {
namespace {

class PrefsTest : public testing::Test {
  protected:
    void SetUp() override { Log::setEcho(false); }
    // Detaches whatever store a test left installed, so that Prefs does not keep pointing at an
    // object that died with the test body.
    void TearDown() override { Prefs::setBackend(nullptr); }
    test::TempFolder folder;
    // Must stay below folder, since members are initialised in declaration order and this one
    // calls into it.
    std::string path = folder.file("prefs.db");
};

TEST_F(PrefsTest, WorksBeforeAnyStoreIsInstalledAndAfterOneIsRemoved) {
    Prefs::setInt(PrefsKeys::kTotalCoins, 5);
    EXPECT_EQ(Prefs::getInt(PrefsKeys::kTotalCoins, 0), 5);

    // A newly installed store starts without the 5 written above: values are not carried over from
    // the fallback.
    MemoryStore installed;
    Prefs::setBackend(&installed);
    EXPECT_EQ(Prefs::getInt(PrefsKeys::kTotalCoins, 0), 0);
    Prefs::setFloat(PrefsKeys::kBestDistance, 12.5f);
    EXPECT_EQ(installed.getFloat(PrefsKeys::kBestDistance, 0.0f), 12.5f);
    Prefs::deleteAll();
    EXPECT_TRUE(installed.entries().empty());

    Prefs::setBackend(nullptr);
    // The 5 is still there, so the deleteAll above reached only the installed store.
    EXPECT_EQ(Prefs::getInt(PrefsKeys::kTotalCoins, 0), 5);
    // The fallback outlives this test, so its value is cleared before other tests can read it.
    Prefs::deleteAll();
}

TEST_F(PrefsTest, TheSubsystemSavesAFramesWritesAtTheEndOfThatFrame) {
    StoreSubsystem subsystem(SqliteStore::open(path));
    Prefs::setInt(PrefsKeys::kTotalCoins, 120);
    // A second connection to the same file sees only what has been saved, so it still reads 0
    // although Prefs already holds 120.
    EXPECT_EQ(SqliteStore::open(path)->getInt(PrefsKeys::kTotalCoins, 0), 0);
    subsystem.endFrame();
    EXPECT_EQ(SqliteStore::open(path)->getInt(PrefsKeys::kTotalCoins, 0), 120);
}

TEST_F(PrefsTest, TheQuietMomentsSaveToo) {
    StoreSubsystem subsystem(SqliteStore::open(path));
    const std::vector<std::pair<const char*, std::function<void()>>> moments = {
        {"scene loaded", [&] { subsystem.sceneLoaded(); }},
        {"app paused", [&] { subsystem.applicationPause(true); }},
        {"shutdown", [&] { subsystem.shutdown(); }},
    };
    // The count rises with each moment, 1, 2, 3, so one that saved nothing would be caught reading
    // its predecessor's number.
    int coins = 0;
    for (const auto& [name, moment] : moments) {
        Prefs::setInt(PrefsKeys::kTotalCoins, ++coins);
        moment();
        EXPECT_EQ(SqliteStore::open(path)->getInt(PrefsKeys::kTotalCoins, 0), coins) << name;
    }
}

// The subsystem is destroyed at the end of the inner block, after which Prefs must have gone back
// to its fallback instead of the closed store.
TEST_F(PrefsTest, RemovingTheSubsystemLeavesTheBehavioursAWorkingStore) {
    { StoreSubsystem subsystem(SqliteStore::open(path)); }
    Prefs::setInt(PrefsKeys::kTutorials, 1);
    EXPECT_EQ(Prefs::getInt(PrefsKeys::kTutorials, 0), 1);
    Prefs::deleteAll();
}

TEST(PrefsKeysTest, CharacterPurchaseKeysAreBuiltFromTheIndex) {
    EXPECT_EQ(PrefsKeys::isPlayerPurchasedKey(1), "isPlayer1Purchased");
    EXPECT_EQ(PrefsKeys::isPlayerPurchasedKey(5), "isPlayer5Purchased");
}

}  // namespace
}  // namespace dl
