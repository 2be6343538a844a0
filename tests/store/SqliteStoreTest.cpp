// The disk store: what reaches the file, when, and what survives a killed process.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteStore.h"
#include "tests/store/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace dl {
namespace {

// Compares the type first, then the raw bytes of a float. With == a NaN would differ from itself,
// and -0.0f would pass for 0.0f.
bool sameBits(const StoreValue& a, const StoreValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* i = std::get_if<std::int32_t>(&a)) return *i == std::get<std::int32_t>(b);
    const float x = std::get<float>(a), y = std::get<float>(b);
    return std::memcmp(&x, &y, sizeof x) == 0;
}

int linesMentioning(const std::string& text) {
    int count = 0;
    // Adds 1 per line that holds the text, however often the text occurs in it.
    for (const std::string& line : Log::lines()) count += line.find(text) != std::string::npos;
    return count;
}

class SqliteStoreTest : public testing::Test {
  protected:
    // The log is shared by the whole process, so lines from an earlier test would spoil the exact
    // line counts checked below.
    void SetUp() override {
        Log::setEcho(false);
        Log::clear();
    }
    std::unique_ptr<SqliteStore> open() { return SqliteStore::open(path); }
    // A store that tells of a lock as soon as its second attempt meets it too.
    std::unique_ptr<SqliteStore> openTellingLocks() {
        StoreOptions options;
        options.quietLockFor = std::chrono::milliseconds(0);
        return SqliteStore::open(path, options);
    }

    // Declared before path, whose initializer calls it.
    test::TempFolder folder;
    std::string path = folder.file("prefs.db");
};

TEST_F(SqliteStoreTest, ValuesReadBackBitForBitAfterReopening) {
    using F = std::numeric_limits<float>;
    // The explicit length 17 counts the zero inside the key; built from the bare literal, the key
    // would end after "key with ". The quoted key would break any SQL statement that pasted keys
    // into its text.
    const std::vector<StoreEntry> cases = {
        {"int zero", 0},
        {"int min", std::numeric_limits<std::int32_t>::min()},
        {"int max", std::numeric_limits<std::int32_t>::max()},
        {"float tenth", 0.1f},
        {"float negative zero", -0.0f},
        {"float max", F::max()},
        {"float smallest subnormal", F::denorm_min()},
        {"float infinity", -F::infinity()},
        {"float nan", F::quiet_NaN()},
        {std::string("key with \0 inside", 17), 1},
        {"'); DROP TABLE prefs; --", 2},
    };
    {
        // The inner block destroys this store, so the values compared below can come only from the
        // file.
        auto store = open();
        for (const StoreEntry& c : cases) {
            if (const auto* i = std::get_if<std::int32_t>(&c.value))
                store->setInt(c.key, *i);
            else
                store->setFloat(c.key, std::get<float>(c.value));
        }
        store->commit();
    }
    auto reopened = open();
    ASSERT_EQ(reopened->persistence(), Persistence::ReadWrite);
    std::vector<StoreEntry> loaded = reopened->entries();
    // With equal sizes and each key found below, the file holds these keys and no others.
    ASSERT_EQ(loaded.size(), cases.size());
    for (const StoreEntry& c : cases) {
        auto match = std::find_if(loaded.begin(), loaded.end(),
                                  [&](const StoreEntry& e) { return e.key == c.key; });
        ASSERT_NE(match, loaded.end()) << c.key;
        EXPECT_TRUE(sameBits(match->value, c.value)) << c.key;
    }
}

TEST_F(SqliteStoreTest, TheLastStateOfEachFrameIsWhatReachesTheFile) {
    {
        auto store = open();
        store->setInt("TotalCoins", 10);
        store->setInt("Mission", 1);
        store->commit();
        // Wipes both committed keys within the same frame that writes TotalCoins twice. Only the
        // end of that frame counts: TotalCoins is 2.5f and Mission is gone, so its getter returns
        // the default -1.
        store->deleteAll();
        store->setInt("TotalCoins", 20);
        store->setFloat("TotalCoins", 2.5f);  // a change of type replaces the key
        store->commit();
    }
    auto reopened = open();
    EXPECT_EQ(reopened->getFloat("TotalCoins", 0.0f), 2.5f);
    EXPECT_EQ(reopened->getInt("Mission", -1), -1);
    // A second entry here would mean that the int row stayed beside the float row of the same key.
    EXPECT_EQ(reopened->entries().size(), 1u);
}

TEST_F(SqliteStoreTest, ClosingSavesWhatTheLastFrameDidNotCommit) {
    open()->setInt("tutorials", 2);  // the store closes as it goes out of scope
    EXPECT_EQ(open()->getInt("tutorials", 0), 2);
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(SqliteStoreTest, AProcessKilledRightAfterACommitLosesNothing) {
    test::ChildResult child = test::runInChild([this] {
        auto store = open();
        for (int frame = 1; frame <= 50; ++frame) {
            // A frame's commit that meets the background checkpoint finishing is saved in the
            // next frame, by design; frames here follow each other faster than a loaded
            // machine finishes a checkpoint, so the last one lets it finish first.
            if (frame == 50) store->waitForBackgroundWork();
            store->setInt("TotalCoins", frame * 10);
            store->setFloat("BestDistance", frame * 1.5f);
            store->commit();
        }
        if (store->hasUnsavedChanges()) return 1;  // not killed: the parent sees no signal
        std::raise(SIGKILL);
        return 0;
    });
    ASSERT_EQ(child.signal, SIGKILL);
    auto store = open();
    EXPECT_EQ(store->getInt("TotalCoins", 0), 500);
    EXPECT_EQ(store->getFloat("BestDistance", 0.0f), 75.0f);
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(SqliteStoreTest, TwoProcessesWritingOneFileKeepEveryCommit) {
    constexpr int kFrames = 200;
    auto writeFrames = [this](const std::string& prefix) {
        auto store = open();
        for (int frame = 0; frame < kFrames; ++frame) {
            store->setInt(prefix + std::to_string(frame), frame);
            store->commit();
            if (frame % 50 == 0) store->checkpoint();
        }
        store->close();
        return store->hasUnsavedChanges() ? 1 : 0;
    };
    pid_t child = test::startChild([&] { return writeFrames("child."); });
    EXPECT_EQ(writeFrames("parent."), 0) << (Log::lines().empty() ? "" : Log::lines()[0]);
    test::ChildResult result = test::waitForChild(child);
    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.code, 0);

    auto store = open();
    EXPECT_EQ(store->persistence(), Persistence::ReadWrite);
    EXPECT_EQ(store->entries().size(), 2u * kFrames);
    EXPECT_EQ(store->getInt("child.199", 0), 199);
    EXPECT_EQ(store->getInt("parent.199", 0), 199);
    // On a loaded machine one process may hold the lock past the quiet second and the other
    // says so (and then that it saved again): about the lock, and nothing else, may be said.
    EXPECT_EQ(linesMentioning("is locked by another program") + linesMentioning("is saved again"),
              static_cast<int>(Log::lines().size()))
        << Log::lines()[0];
}

// Frames of the game: each commits what it wrote.
void commitFrames(SqliteStore& store, int frames) {
    for (int frame = 0; frame < frames; ++frame) store.commit();
}

TEST_F(SqliteStoreTest, AFileLockedByAnotherProgramIsSavedOnceItIsFreeAgain) {
    auto store = openTellingLocks();
    SqliteDatabase other;
    ASSERT_EQ(other.open(path, OpenMode::ReadWrite), 0);
    // Takes the write lock at once, without changing anything, and holds it until the COMMIT
    // below.
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), 0);
    // Runs long enough for several attempts to save, all of which meet the lock.
    for (int frame = 1; frame <= 3 * SqliteStore::kRetryFrames; ++frame) {
        store->setInt("TotalCoins", frame);
        store->commit();
    }
    EXPECT_TRUE(store->hasUnsavedChanges());
    EXPECT_TRUE(store->isLockedOut());
    // The getter answers from memory, so the game sees its newest value while the file still lags
    // behind.
    EXPECT_EQ(store->getInt("TotalCoins", 0), 3 * SqliteStore::kRetryFrames);
    EXPECT_EQ(linesMentioning("is locked by another program"), 1);

    ASSERT_EQ(other.exec("COMMIT"), 0);
    // Retries are spaced by counting commits, so these frames write nothing new and only give the
    // store time for an attempt after the lock has gone.
    commitFrames(*store, SqliteStore::kRetryFrames + 1);
    EXPECT_FALSE(store->hasUnsavedChanges());
    EXPECT_EQ(open()->getInt("TotalCoins", 0), 3 * SqliteStore::kRetryFrames);
    EXPECT_EQ(linesMentioning("is saved again"), 1);
    // One line for the lock and one for the recovery, with nothing logged for the attempts between
    // them.
    EXPECT_EQ(Log::lines().size(), 2u);
}

TEST_F(SqliteStoreTest, ALockHeldForAMomentIsNotWorthALogLine) {
    auto store = openTellingLocks();
    SqliteDatabase other;
    ASSERT_EQ(other.open(path, OpenMode::ReadWrite), 0);
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), 0);
    store->setInt("TotalCoins", 1);
    // The only attempt made under the lock. The next one finds the file free, so even a quiet time
    // of zero gives no line.
    store->commit();
    ASSERT_EQ(other.exec("COMMIT"), 0);
    commitFrames(*store, SqliteStore::kRetryFrames + 1);
    EXPECT_FALSE(store->hasUnsavedChanges());
    // The first line is read only if the check fails, and then there is one.
    EXPECT_TRUE(Log::lines().empty()) << Log::lines()[0];
}

// Another program holds the write lock from before the game starts (a second copy of the
// game, a tool in the middle of a change): the values are read at once all the same.
TEST_F(SqliteStoreTest, OpeningUnderAWriteLockReadsEverythingAndSavesOnceFree) {
    // This temporary store closes at the end of the statement, so 700 is in the file before the
    // lock is taken.
    open()->setInt("TotalCoins", 700);
    SqliteDatabase other;
    ASSERT_EQ(other.open(path, OpenMode::ReadWrite), 0);
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), 0);

    auto store = openTellingLocks();
    EXPECT_EQ(store->persistence(), Persistence::ReadWrite);
    EXPECT_EQ(store->getInt("TotalCoins", 0), 700);
    store->setInt("TotalCoins", 750);
    // The value was set once, before these frames, so it must stay pending through each failed
    // attempt without being written again.
    commitFrames(*store, 3 * SqliteStore::kRetryFrames);
    EXPECT_TRUE(store->hasUnsavedChanges());
    EXPECT_EQ(linesMentioning("is locked by another program"), 1);

    ASSERT_EQ(other.exec("COMMIT"), 0);
    commitFrames(*store, SqliteStore::kRetryFrames + 1);
    EXPECT_FALSE(store->hasUnsavedChanges());
    EXPECT_EQ(open()->getInt("TotalCoins", 0), 750);
}

// A lock that keeps readers out too (a program using exclusive locking, holding in its log
// what it has not copied into the main file): the game starts from what the main file holds,
// and once the lock is gone it reads the file in full. What it changed meanwhile is saved only
// when that part was the whole truth; otherwise it was worked out from stale values (here a
// purchase charged to a stale balance) and none of it is written over the newer ones.
struct PartRead {
    const char* name;
    const char* holderSql;  // run under the exclusive lock; its changes stay in the log
    bool changesKept;
    int coinsAfter, ownedAfter;
};

void PrintTo(const PartRead& param, std::ostream* out) {
    *out << param.name;
}

const PartRead kPartReads[] = {
    {"ThePartWasTheWhole", "UPDATE prefs SET value = 2 WHERE key = 'tutorials'", true, 9000, 1},
    {"TheLogHeldNewerCoins", "UPDATE prefs SET value = 50000 WHERE key = 'TotalCoins'", false,
     50000, 0},
    {"TheLogHeldOtherValues",
     "INSERT INTO prefs VALUES ('brokenCount', 'int', 9);"
     "UPDATE prefs SET value = 3 WHERE key = 'tutorials'",
     false, 10000, 0},
};

class PartReadTest : public SqliteStoreTest, public testing::WithParamInterface<PartRead> {};

TEST_P(PartReadTest, ChangesMadeFromAStalePartAreNeverSaved) {
    {
        auto first = open();
        first->setInt("TotalCoins", 10000);
        first->setInt("tutorials", 2);
    }
    auto other = std::make_unique<SqliteDatabase>();
    ASSERT_EQ(other->open(path, OpenMode::ReadWrite), 0);
    ASSERT_EQ(other->exec("PRAGMA locking_mode = EXCLUSIVE;"), 0);
    ASSERT_EQ(other->exec(GetParam().holderSql), 0);

    auto store = openTellingLocks();
    EXPECT_EQ(store->persistence(), Persistence::ReadWrite);
    EXPECT_TRUE(store->isLockedOut());
    EXPECT_EQ(store->getInt("TotalCoins", 0), 10000) << "the main file was read";
    store->setInt("TotalCoins", 9000);  // a character bought for 1000
    store->setInt("isPlayer1Purchased", 1);
    commitFrames(*store, 3 * SqliteStore::kRetryFrames);
    EXPECT_EQ(linesMentioning("is locked by another program"), 1);

    other.reset();
    commitFrames(*store, SqliteStore::kRetryFrames + 1);
    EXPECT_FALSE(store->isLockedOut());
    EXPECT_FALSE(store->hasUnsavedChanges());
    EXPECT_EQ(linesMentioning("holds newer values than the part that could be read at start-up; "
                              "the 2 change(s) made from that part are dropped"),
              GetParam().changesKept ? 0 : 1);
    EXPECT_EQ(store->getInt("TotalCoins", 0), GetParam().coinsAfter);
    EXPECT_EQ(store->getInt("isPlayer1Purchased", 0), GetParam().ownedAfter);
    store->close();
    const auto reopened = open();
    EXPECT_EQ(reopened->getInt("TotalCoins", 0), GetParam().coinsAfter);
    EXPECT_EQ(reopened->getInt("isPlayer1Purchased", 0), GetParam().ownedAfter);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PartReadTest, testing::ValuesIn(kPartReads),
                         [](const auto& info) { return std::string(info.param.name); });

// Without checkpoints the log grows by about a kilobyte per saving frame. The background
// checkpoints keep it to a few dozen when there is time between frames, as in play; when
// there is none (frames flat out, as here) the commits catch up themselves now and then.
TEST_F(SqliteStoreTest, TheLogStaysSmallOverALongRun) {
    // Both passes use the same file; the first store is closed before the second opens.
    for (bool timeBetweenFrames : {true, false}) {
        SCOPED_TRACE(timeBetweenFrames ? "frames in play" : "frames flat out");
        auto store = open();
        std::uintmax_t largest = 0;
        for (int frame = 1; frame <= 3000; ++frame) {
            store->setInt("TotalCoins", frame);
            store->setInt("MissionCoinsCount", -frame);
            store->commit();
            // Waits 100 times in 3000 frames, standing in for the idle time between frames.
            if (timeBetweenFrames && frame % 30 == 0) store->waitForBackgroundWork();
            // Measured after every commit, since a peak between two checkpoints would not show in
            // the final size. SQLite keeps its write-ahead log under the store's name plus "-wal".
            largest = std::max(largest, std::filesystem::file_size(path + "-wal"));
        }
        // The limits are 49152 and 131072 bytes, far below the roughly three megabytes that 3000
        // frames would write without checkpoints.
        EXPECT_LE(largest, (timeBetweenFrames ? 48u : 128u) * 1024)
            << "the log grew to " << largest << " bytes";
        store->close();
        EXPECT_EQ(open()->getInt("TotalCoins", 0), 3000);
    }
    EXPECT_TRUE(Log::lines().empty());
}

}  // namespace
}  // namespace dl
