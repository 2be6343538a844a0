// A damaged or unwritable store file never stops the game and never costs a saved file.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteStore.h"
#include "tests/store/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace dl {
namespace {

namespace fs = std::filesystem;

// A linear congruential generator: the same size and seed give the same bytes, so a test can call
// it again for the expected content instead of keeping a copy. Unsigned arithmetic wraps by
// definition, so the multiplication may overflow.
std::string noise(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        seed = seed * 1103515245u + 12345u;
        // Takes bits 16 to 23 of the state, because the low bits of such a generator repeat after
        // a short period.
        byte = static_cast<char>(seed >> 16);
    }
    return bytes;
}

int linesMentioning(const std::string& text) {
    int count = 0;
    for (const std::string& line : Log::lines()) count += line.find(text) != std::string::npos;
    return count;
}

// Directory iteration has no fixed order, so the result is sorted. A name sorts before any longer
// name that starts with it, which puts a moved store first, then its "-shm", then its "-wal"; the
// tests index the result relying on that.
std::vector<fs::path> filesAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

// Nothing is committed here: the store saves as it closes at the end of the function. Each value
// repeats the number in its key, so a rescued row can be checked without knowing which rows
// survived.
void writeManyKeys(const std::string& path) {
    auto store = SqliteStore::open(path);
    for (int i = 0; i < 400; ++i) store->setInt("MissionCounter" + std::to_string(i), i);
}

struct Damage {
    const char* name;
    // Must leave a damaged file at the path, whether the path was empty before or already held a
    // store: one test applies it twice.
    std::function<void(const std::string& path)> apply;
};

void PrintTo(const Damage& param, std::ostream* out) {
    *out << param.name;
}

const Damage kDamages[] = {
    {"NotADatabase", [](const std::string& path) { test::writeFile(path, noise(8192, 1)); }},
    {"DamagedPages",
     [](const std::string& path) {
         writeManyKeys(path);
         std::string bytes = test::readFile(path);
         // A fatal assertion returns only from this lambda, not from the test that called it.
         // Above 8192 bytes, more than 4096 are left to ruin after the part that is kept.
         ASSERT_GT(bytes.size(), 8192u);
         const std::size_t firstPageEnd = 4096;  // keep the file header, ruin the rest
         bytes.replace(firstPageEnd, bytes.size() - firstPageEnd,
                       noise(bytes.size() - firstPageEnd, 2));
         test::writeFile(path, bytes);
     }},
};

// A fresh folder with a store path in it, and a quiet, empty log.
template <typename Param>
class StoreFileTest : public testing::TestWithParam<Param> {
  protected:
    void SetUp() override {
        // The log is shared by the whole process, so lines from an earlier test would upset the
        // exact counts made below.
        Log::setEcho(false);
        Log::clear();
    }
    test::TempFolder folder;
    // Initialised from the folder, so it has to stay declared after it.
    std::string path = folder.file("prefs.db");
};

class DamagedStoreTest : public StoreFileTest<Damage> {};

TEST_P(DamagedStoreTest, IsKeptAsideWithItsJournalsAndAFreshStoreStarts) {
    GetParam().apply(path);
    // Read before the store is opened, because opening moves this file away and puts a fresh one
    // at the same path.
    const std::string damaged = test::readFile(path);
    // SQLite looks for its journals under these names. If they stayed behind, the fresh store
    // would find itself beside the log of another database.
    test::writeFile(path + "-wal", noise(5000, 3));
    test::writeFile(path + "-shm", noise(32768, 4));

    auto store = SqliteStore::open(path);
    EXPECT_EQ(store->persistence(), Persistence::ReadWrite);
    // Whatever could still be read is what was written (writeManyKeys: "MissionCounterN" = N).
    const std::vector<StoreEntry> rescued = store->entries();
    // Runs zero times when nothing could be rescued, which is allowed. The test fixes no number of
    // rescued rows, only that none of them is wrong.
    for (const StoreEntry& entry : rescued)
        EXPECT_EQ("MissionCounter" + std::to_string(std::get<std::int32_t>(entry.value)),
                  entry.key);
    store->setInt("TotalCoins", 5);
    store->close();
    EXPECT_EQ(SqliteStore::open(path)->getInt("TotalCoins", 0), 5);
    // The extra entry is TotalCoins, which cannot replace a rescued one because those keys all
    // start with "MissionCounter".
    EXPECT_EQ(SqliteStore::open(path)->entries().size(), rescued.size() + 1);

    std::vector<fs::path> aside = filesAside(folder.root());
    ASSERT_EQ(aside.size(), 3u);
    // The damaged file must be kept byte for byte, so that nothing is lost by starting afresh.
    EXPECT_EQ(test::readFile(aside[0].string()), damaged);
    EXPECT_EQ(aside[1].string(), aside[0].string() + "-shm");
    EXPECT_EQ(aside[2].string(), aside[0].string() + "-wal");
    EXPECT_EQ(test::readFile(aside[2].string()), noise(5000, 3));
    EXPECT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(
        linesMentioning("was damaged; kept it as '" + aside[0].string() +
                        "' and started a fresh store with the " + std::to_string(rescued.size()) +
                        " value(s) that could still be read"),
        1);
}

TEST_P(DamagedStoreTest, ASecondDamagedFileGetsANameOfItsOwn) {
    GetParam().apply(path);
    // Opening moves the first damaged file aside and leaves a fresh store at the path, which the
    // next call damages in turn.
    SqliteStore::open(path)->close();
    GetParam().apply(path);
    SqliteStore::open(path)->close();
    std::vector<fs::path> aside = filesAside(folder.root());
    auto isJournal = [](const fs::path& p) {
        const std::string name = p.string();
        return name.ends_with("-wal") || name.ends_with("-shm");
    };
    // Journals may or may not accompany a moved file, so the total is not fixed. What is left
    // after taking them out must be two main files: with one pair of journals, for example, 2 + 2
    // = 4 names. A reused name would leave only one main file.
    EXPECT_EQ(static_cast<std::size_t>(std::count_if(aside.begin(), aside.end(), isJournal)) + 2,
              aside.size());
    EXPECT_EQ(linesMentioning("was damaged"), 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStoreTest, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

struct Unwritable {
    const char* name;
    bool needsNonRoot;  // file permissions do not bind the superuser
    Persistence expected;
    std::function<std::string(const test::TempFolder&)> prepare;  // returns the store path
};

void PrintTo(const Unwritable& param, std::ostream* out) {
    *out << param.name;
}

const Unwritable kUnwritables[] = {
    {"FolderIsAFile", false, Persistence::None,
     [](const test::TempFolder& f) {
         // A plain file stands where a folder is needed, so the path below it can be neither
         // opened nor created, even by the superuser.
         test::writeFile(f.file("data"), "not a folder");
         return f.file("data") + "/dashline/prefs.db";
     }},
    {"ReadOnlyFile", true, Persistence::ReadOnly,
     [](const test::TempFolder& f) {
         const std::string path = f.file("prefs.db");
         // The temporary store closes at the end of this statement, which saves the 700 while the
         // file can still be written. The permissions have to change after that.
         SqliteStore::open(path)->setInt("TotalCoins", 700);
         fs::permissions(path, fs::perms::owner_read);
         return path;
     }},
    {"ReadOnlyFolder", true, Persistence::ReadOnly,
     [](const test::TempFolder& f) {
         const std::string path = f.file("prefs.db");
         SqliteStore::open(path)->setInt("TotalCoins", 700);
         // Without the write permission no file can be created in the folder, journals included.
         // Read and execute stay, so the store can be reached and the folder can still be listed
         // at the end of the test.
         fs::permissions(f.root(), fs::perms::owner_read | fs::perms::owner_exec);
         return path;
     }},
};

class UnwritableStoreTest : public StoreFileTest<Unwritable> {};

TEST_P(UnwritableStoreTest, LogsOnceAndKeepsPlayingFromMemory) {
    if (GetParam().needsNonRoot && geteuid() == 0) GTEST_SKIP() << "permissions bind no root";
    const std::string path = GetParam().prepare(folder);
    // The preparation may have used a store itself; only what is logged from here on counts.
    Log::clear();

    auto store = SqliteStore::open(path);
    EXPECT_EQ(store->persistence(), GetParam().expected);
    // A read-only store still supplies the saved 700, while one without a usable file starts from
    // the default. After five frames memory must hold 705 or 5.
    const int coins = GetParam().expected == Persistence::ReadOnly ? 700 : 0;
    EXPECT_EQ(store->getInt("TotalCoins", 0), coins);
    for (int frame = 1; frame <= 5; ++frame) {
        store->setInt("TotalCoins", coins + frame);
        store->commit();
        store->checkpoint();
    }
    EXPECT_EQ(store->getInt("TotalCoins", 0), coins + 5);
    store->close();
    // One line for the whole session: five failed commits and checkpoints and the closing must not
    // add to it.
    EXPECT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(linesMentioning(path), 1);
    // A file that cannot be written is not a damaged one, so it must stay where it is.
    EXPECT_TRUE(filesAside(folder.root()).empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnwritableStoreTest, testing::ValuesIn(kUnwritables),
                         [](const auto& info) { return std::string(info.param.name); });

// The disk fills up in the middle of a session (here the file-size limit is reached: that works
// as root too), and later there is room again.
TEST(StoreWriteFailureTest, AFullDiskKeepsTheChangesInMemoryAndSavesThemOnceThereIsRoom) {
    Log::setEcho(false);
    test::TempFolder folder;
    const std::string path = folder.file("prefs.db");
    // The size limit, the ignored signal and the kill affect a whole process, so they are confined
    // to a child. Each check returns a number of its own, which the parent prints when the
    // expected SIGKILL did not come.
    test::ChildResult child = test::runInChild([&] {
        Log::clear();
        auto store = SqliteStore::open(path);
        store->setInt("TotalCoins", 1);
        store->commit();
        // Passing the limit raises SIGXFSZ, which by default ends the process. Once ignored, the
        // write fails with an error instead, which the store can handle like a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit roomy = limit;
        // Neither file can grow beyond the larger of the two. Only the soft limit is lowered: an
        // unprivileged process may raise it again up to the hard limit, which is how room returns
        // later.
        limit.rlim_cur = std::max(fs::file_size(path), fs::file_size(path + "-wal"));
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
        // Enough frames for several retries, so that the single log line below shows that repeated
        // failures are not repeated in the log. The last value written is 2 + 3 * kRetryFrames,
        // the one the parent looks for.
        for (int frame = 2; frame <= 2 + 3 * SqliteStore::kRetryFrames; ++frame) {
            store->setInt("TotalCoins", frame);
            store->commit();
        }
        if (store->persistence() != Persistence::ReadWrite) return 11;
        if (!store->hasUnsavedChanges()) return 12;
        if (Log::lines().size() != 1 || linesMentioning("Cannot save progress to") != 1) return 13;

        if (setrlimit(RLIMIT_FSIZE, &roomy) != 0) return 14;
        // No value is set here, so only a retry of the pending changes can save them. One commit
        // more than kRetryFrames is enough to reach the next attempt.
        for (int frame = 0; frame <= SqliteStore::kRetryFrames; ++frame) store->commit();
        if (store->hasUnsavedChanges()) return 15;
        if (Log::lines().size() != 2 || linesMentioning("is saved again") != 1) return 16;
        std::raise(SIGKILL);  // what was saved is on disk, whatever the exit
        return 0;
    });
    ASSERT_EQ(child.signal, SIGKILL) << "exit " << child.code;
    EXPECT_EQ(SqliteStore::open(path)->getInt("TotalCoins", 0), 2 + 3 * SqliteStore::kRetryFrames);
}

// A disk that is full from the start, or has less room than the log's index takes (32 KiB):
// the game reads the saved values all the same and saves once there is room.
struct FullFromTheStart {
    const char* name;
    rlim_t room;          // bytes a file may grow to
    // Alone decides whether 700 or 0 is expected at start-up, so a row with killedWithALog has to
    // set this as well.
    bool existing;        // a store saved before, closed cleanly
    bool killedWithALog;  // ... or left with its log by a killed game
};

void PrintTo(const FullFromTheStart& param, std::ostream* out) {
    *out << param.name;
}

const FullFromTheStart kFullFromTheStart[] = {
    {"FreshStoreNoRoom", 0, false, false},        {"FreshStore8KiB", 8 * 1024, false, false},
    {"FreshStore24KiB", 24 * 1024, false, false}, {"SavedStoreNoRoom", 0, true, false},
    {"SavedStore24KiB", 24 * 1024, true, false},  {"KilledStoreNoRoom", 0, true, true},
};

class FullFromTheStartTest : public StoreFileTest<FullFromTheStart> {};

TEST_P(FullFromTheStartTest, SavesOnceThereIsRoom) {
    const FullFromTheStart& c = GetParam();
    const int before = c.existing ? 700 : 0;
    if (c.killedWithALog) {
        test::ChildResult killed = test::runInChild([&] {
            auto store = SqliteStore::open(path);
            store->setInt("TotalCoins", 700);
            store->commit();
            // The kill keeps the store from closing, so the committed value is left with the log
            // beside the main file, as the check for "-wal" below confirms.
            std::raise(SIGKILL);
            return 0;
        });
        ASSERT_EQ(killed.signal, SIGKILL);
        ASSERT_TRUE(fs::exists(path + "-wal"));
    } else if (c.existing) {
        SqliteStore::open(path)->setInt("TotalCoins", 700);
    }
    test::ChildResult child = test::runInChild([&] {
        Log::clear();
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit roomy = limit;
        // Set before the store is opened, unlike in the test above, so opening itself has to cope.
        // With a room of 0, no write to a regular file can succeed.
        limit.rlim_cur = c.room;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
        auto store = SqliteStore::open(path);
        if (store->persistence() != Persistence::ReadWrite) return 11;
        if (store->getInt("TotalCoins", 0) != before) return 12;
        // Differs from the saved value, 750 against 700 or 50 against 0, so there is a change
        // waiting until room returns.
        store->setInt("TotalCoins", before + 50);
        for (int frame = 0; frame <= 3 * SqliteStore::kRetryFrames; ++frame) store->commit();
        if (!store->hasUnsavedChanges()) return 13;
        // The two messages are close: this one must not contain "is saved again", or the count of
        // that text after the limit is lifted would be 2 instead of 1.
        if (Log::lines().size() != 1 || linesMentioning("saved again once there is room") != 1)
            return 14;

        if (setrlimit(RLIMIT_FSIZE, &roomy) != 0) return 15;
        for (int frame = 0; frame <= SqliteStore::kRetryFrames; ++frame) store->commit();
        if (store->hasUnsavedChanges()) return 16;
        if (Log::lines().size() != 2 || linesMentioning("is saved again") != 1) return 17;
        std::raise(SIGKILL);  // what was saved is on disk, whatever the exit
        return 0;
    });
    ASSERT_EQ(child.signal, SIGKILL) << "exit " << child.code;
    EXPECT_EQ(SqliteStore::open(path)->getInt("TotalCoins", 0), before + 50);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FullFromTheStartTest, testing::ValuesIn(kFullFromTheStart),
                         [](const auto& info) { return std::string(info.param.name); });

// A nearly full disk: the log never needs more room than a few dozen kilobytes, so a long
// session saves every frame. Without background checkpoints it outgrows 48 KiB after about
// forty saving frames.
TEST(StoreWriteFailureTest, ANearlyFullDiskHoldsTheLogOfALongSession) {
    Log::setEcho(false);
    test::TempFolder folder;
    const std::string path = folder.file("prefs.db");
    test::ChildResult child = test::runInChild([&] {
        Log::clear();
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 48 * 1024;  // above the 32 KiB index SQLite keeps beside the log
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
        auto store = SqliteStore::open(path);
        for (int frame = 1; frame <= 2000; ++frame) {
            store->setInt("TotalCoins", frame);
            store->setFloat("BestDistance", static_cast<float>(frame));
            store->commit();
            // At the rate given above, 48 KiB in about forty frames, thirty frames take roughly 36
            // KiB. Waiting at this interval lets a checkpoint finish before the limit is met.
            if (frame % 30 == 0) store->waitForBackgroundWork();
            // Checked in every frame, since a save that failed and was made good later would not
            // show in the final value.
            if (store->hasUnsavedChanges()) return 11;
        }
        store->close();
        return Log::lines().empty() ? 0 : 12;
    });
    ASSERT_TRUE(child.exited);
    EXPECT_EQ(child.code, 0);
    EXPECT_EQ(SqliteStore::open(path)->getInt("TotalCoins", 0), 2000);
}

// Stores the game did not write itself, or that lost their last page. Each is moved aside
// once, and every row that can still be read is carried into the fresh store.
struct ForeignStore {
    const char* name;
    const char* sql;  // builds the file; empty for the store cut short below
    // The entries that must be carried over, no more and no fewer. Their order does not matter, as
    // the test looks them up by key.
    std::vector<StoreEntry> kept;
};

void PrintTo(const ForeignStore& param, std::ostream* out) {
    *out << param.name;
}

const ForeignStore kForeignStores[] = {
    {"RealValueColumn",
     "CREATE TABLE prefs (key TEXT PRIMARY KEY, type TEXT, value REAL);"
     "INSERT INTO prefs VALUES ('TotalCoins', 'int', 700), ('BestDistance', 'float', 12.5);",
     {{"BestDistance", 12.5f}, {"TotalCoins", 700}}},
    {"TextValueColumn",
     "CREATE TABLE prefs (key TEXT PRIMARY KEY, type TEXT, value TEXT);"
     "INSERT INTO prefs VALUES ('TotalCoins', 'int', 700), ('BestDistance', 'float', 0.1),"
     " ('Mission', 'int', 'three');",
     {{"BestDistance", 0.1f}, {"TotalCoins", 700}}},
    {"OtherColumnNames",
     "CREATE TABLE prefs (name TEXT PRIMARY KEY, kind TEXT, amount);"
     "INSERT INTO prefs VALUES ('TotalCoins', 'int', 700), ('BestDistance', 'float', 2.5);",
     {{"BestDistance", 2.5f}, {"TotalCoins", 700}}},
    {"KeysAndValuesOnly",
     "CREATE TABLE prefs (k TEXT PRIMARY KEY, v);"
     "INSERT INTO prefs VALUES ('TotalCoins', 700), ('BestDistance', 2.5), ('x', X'00');",
     {{"BestDistance", 2.5f}, {"TotalCoins", 700}}},
    {"LastPageCutOff", "", {}},
};

class ForeignStoreTest : public StoreFileTest<ForeignStore> {};

// Sixty keys over several pages; the last page goes.
std::vector<StoreEntry> writeStoreAndCutItsLastPage(const std::string& path) {
    {
        // The inner scope closes the store before the file is read, so that the bytes cut below
        // come from a file that holds all the keys.
        auto store = SqliteStore::open(path);
        for (int i = 0; i < 60; ++i) store->setInt("Counter" + std::to_string(100 + i), i);
    }
    std::string bytes = test::readFile(path);
    bytes.resize(bytes.size() - 1024);
    test::writeFile(path, bytes);
    std::vector<StoreEntry> all;
    // Lists all sixty entries, the lost ones included, so the caller can check that each rescued
    // entry is genuine but not that each one was rescued.
    for (int i = 0; i < 60; ++i) all.push_back({"Counter" + std::to_string(100 + i), i});
    return all;
}

TEST_P(ForeignStoreTest, IsKeptAsideOnceAndWhatCanBeReadIsCarriedOver) {
    std::vector<StoreEntry> expected = GetParam().kept;
    if (*GetParam().sql) {
        SqliteDatabase db;
        ASSERT_EQ(db.open(path, OpenMode::ReadWrite), 0);
        ASSERT_EQ(db.exec(GetParam().sql), 0);
    } else {
        expected = writeStoreAndCutItsLastPage(path);
    }
    const std::string original = test::readFile(path);

    auto store = SqliteStore::open(path);
    EXPECT_EQ(store->persistence(), Persistence::ReadWrite);
    const std::vector<StoreEntry> rescued = store->entries();
    if (*GetParam().sql) {
        // With the lookup of each rescued entry below, equal sizes mean that the two sets match
        // exactly. For the file cut short, up to ten of the sixty may be missing.
        ASSERT_EQ(rescued.size(), expected.size());
    } else {
        EXPECT_GE(rescued.size(), 50u) << "only the rows on the last page may be lost";
    }
    for (const StoreEntry& entry : rescued) {
        auto match = std::find_if(expected.begin(), expected.end(),
                                  [&](const StoreEntry& e) { return e.key == entry.key; });
        ASSERT_NE(match, expected.end()) << entry.key;
        // Compares the type as well as the number: an int 700 and a float 700.0 are different
        // values here.
        EXPECT_EQ(match->value, entry.value) << entry.key;
    }
    store->setInt("tutorials", 1);  // the fresh store takes writes and reads them back
    store->close();

    auto reopened = SqliteStore::open(path);
    EXPECT_EQ(reopened->entries().size(), rescued.size() + 1);
    EXPECT_EQ(reopened->getInt("tutorials", 0), 1);
    reopened->close();
    std::vector<fs::path> aside = filesAside(folder.root());
    // Journals may have been moved too, so there can be more than one name; the main file sorts
    // first.
    ASSERT_GE(aside.size(), 1u);
    EXPECT_EQ(test::readFile(aside[0].string()), original);
    // The store has been opened twice by now. Had the fresh one been rejected as well, the second
    // opening would have added a line.
    EXPECT_EQ(Log::lines().size(), 1u) << "moved aside once, and the fresh store is used";
    EXPECT_EQ(linesMentioning("with the " + std::to_string(rescued.size()) + " value(s)"), 1)
        << Log::lines()[0];
}

INSTANTIATE_TEST_SUITE_P(Kinds, ForeignStoreTest, testing::ValuesIn(kForeignStores),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dl
