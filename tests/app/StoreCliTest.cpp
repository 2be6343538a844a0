// The saved progress as the program meets it in the field: a lock held by another program, a
// nearly full disk, values edited by hand, a damaged file under `prefs dump`.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/store/SqliteDatabase.h"
#include "tests/app/DashlineProcess.h"
#include "tests/app/ReplayRun.h"
#include "tests/support/TempFolder.h"

namespace dl::test {
namespace {

namespace fs = std::filesystem;

class StoreCliTest : public testing::Test {
  protected:
    void SetUp() override {
        Log::setEcho(false);
        if (!gameSceneRegistered("gamePlay")) GTEST_SKIP() << "the run scene is not registered";
    }

    ProcessOutcome prefs(std::vector<std::string> words, const std::string& file) {
        words.insert(words.begin(), "prefs");
        words.insert(words.end(), {"--prefs", file});
        return runDashline(words, {}, {.timeoutSeconds = 60});
    }

    // The bot plays `seconds` of the run scene on a fixed course.
    ProcessOutcome play(const std::string& file, double seconds, ProcessLimits limits = {},
                        const std::vector<std::string>& extra = {}, const WhenItSays& when = {}) {
        limits.timeoutSeconds = 240;
        std::vector<std::string> args = {
            "--headless", "--scene", "gamePlay",  "--autoplay",
            "--seed",     "4",       "--seconds", std::to_string(seconds),
            "--prefs",    file};
        args.insert(args.end(), extra.begin(), extra.end());
        return runDashline(args, {}, limits, when);
    }

    std::string dump(const std::string& file) {
        ProcessOutcome listed = prefs({"dump"}, file);
        EXPECT_EQ(listed.code, 0) << listed.err;
        return listed.out;
    }

    // Every file in the folder with its bytes.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder.root()))
            files[entry.path().filename().string()] = readFile(entry.path().string());
        return files;
    }

    void seed(const std::string& file) {
        ASSERT_EQ(prefs({"set", "TotalCoins", "int", "700"}, file).code, 0);
        ASSERT_EQ(prefs({"set", "BestDistance", "float", "1234.5"}, file).code, 0);
    }

    TempFolder folder;
    std::string path = folder.file("prefs.db");
};

// Another program holds the write lock for the whole run: the game starts at once from the
// saved values, says so once, and plays; what it could not save is named at the end.
TEST_F(StoreCliTest, AWriteLockHeldThroughoutNeverFreezesTheGame) {
    seed(path);
    SqliteDatabase holder;
    ASSERT_EQ(holder.open(path, OpenMode::ReadWrite), 0);
    ASSERT_EQ(holder.exec("BEGIN IMMEDIATE"), 0);

    ProcessOutcome run = runDashline({"--headless", "--scene", "gamePlay", "--autoplay", "--seed",
                                      "4", "--seconds", "3", "--prefs", path, "--report"},
                                     {}, {.timeoutSeconds = 120});
    EXPECT_FALSE(run.timedOut) << "start-up waited for the lock";
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find("locked by another program"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("\"scene\""), std::string::npos) << "the run reported";

    // A command gives up and changes nothing.
    ProcessOutcome set = prefs({"set", "TotalCoins", "int", "5"}, path);
    EXPECT_EQ(set.code, 1);
    EXPECT_NE(set.err.find("is locked by another program; nothing was changed"), std::string::npos)
        << set.err;
    ASSERT_EQ(holder.exec("ROLLBACK"), 0);
    EXPECT_NE(dump(path).find("TotalCoins\tint\t700\n"), std::string::npos);
}

// The lock goes once the game has said it met it (after the lock has stood for a second on the
// clock: long enough to be another program's, not a passing commit): from then on the game
// saves again, and it ends with what a run without the lock saves. The run is long enough to
// go on well past that second on a loaded machine.
TEST_F(StoreCliTest, ALockReleasedDuringTheRunLosesNothing) {
    const std::string free = folder.file("free.db");
    seed(path);
    seed(free);
    ASSERT_EQ(play(free, 120).code, 0);

    SqliteDatabase holder;
    ASSERT_EQ(holder.open(path, OpenMode::ReadWrite), 0);
    ASSERT_EQ(holder.exec("BEGIN IMMEDIATE"), 0);
    bool released = false;
    ProcessOutcome run =
        play(path, 120, {}, {},
             {"locked by another program", [&] { released = holder.exec("COMMIT") == 0; }});
    EXPECT_TRUE(released) << "the game never said it met the lock: " << run.err;
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find("is saved again"), std::string::npos) << run.err;
    EXPECT_EQ(dump(path), dump(free));
}

// 48 KiB per file is all the room there is (a file-size limit stands in for a nearly full
// disk): the log stays small enough, and whatever fails is written again later.
TEST_F(StoreCliTest, ANearlyFullDiskSavesWhatARoomyOneSaves) {
    const std::string roomy = folder.file("roomy.db");
    ASSERT_EQ(play(roomy, 120).code, 0);
    ProcessOutcome run = play(path, 120, {.fileSizeLimit = 48 * 1024});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(dump(roomy).find("MissionCoinsCount"), std::string::npos) << "coins were counted";
    EXPECT_EQ(dump(path), dump(roomy));
}

// Counters at the int limits, a huge and a missing float, power-up values that would size a
// loop of two billion coins: the bot plays through them under the sanitizers.
TEST_F(StoreCliTest, ValuesEditedToTheLimitsPlaySafely) {
    const std::pair<const char*, const char*> edits[] = {
        {"TotalCoins", "2147483647"},
        {"MissionCoinsCount", "-2147483648"},
        {"MissionJumpCount", "-2147483648"},
        {"FlyPower_Ingame", "2147483647"},
        {"JumpPower_Ingame", "2147483647"},
        {"MagnetCount_Ingame", "2147483647"},
        {"MultiplierCount_Ingame", "2147483647"},
        {"tutorials", "2147483647"},
    };
    for (const auto& [key, value] : edits)
        ASSERT_EQ(prefs({"set", key, "int", value}, path).code, 0) << key;
    {
        SqliteDatabase db;  // the command refuses floats beyond the float range
        ASSERT_EQ(db.open(path, OpenMode::ReadWrite), 0);
        ASSERT_EQ(db.exec("INSERT INTO prefs VALUES ('BestDistance', 'float', 1e39),"
                          " ('BestScore', 'float', NULL)"),
                  0);
    }
    ProcessOutcome run = play(path, 60);
    EXPECT_EQ(run.code, 0) << run.err.substr(run.err.size() > 3000 ? run.err.size() - 3000 : 0);
    EXPECT_NE(run.err.find("'BestDistance' held"), std::string::npos) << run.err;
    EXPECT_NE(
        run.err.find("'FlyPower_Ingame' held 2147483647, beyond what it may hold; it reads as 8"),
        std::string::npos)
        << run.err;
}

// The reading commands never change the store: on damage they show what can still be read
// and fail.
TEST_F(StoreCliTest, DumpOfADamagedStoreFailsAndLeavesItAsItWas) {
    for (int i = 0; i < 60; ++i)
        ASSERT_EQ(
            prefs({"set", "Counter" + std::to_string(100 + i), "int", std::to_string(i)}, path)
                .code,
            0);
    std::string bytes = readFile(path);
    bytes.resize(bytes.size() - 1024);  // the last page is cut off
    writeFile(path, bytes);
    const auto before = snapshot();

    for (const char* command : {"dump", "get"}) {
        SCOPED_TRACE(command);
        std::vector<std::string> words = {command};
        if (words[0] == "get") words.push_back("Counter100");
        ProcessOutcome read = prefs(words, path);
        EXPECT_EQ(read.code, 1);
        EXPECT_NE(read.err.find("is damaged"), std::string::npos) << read.err;
        EXPECT_NE(read.err.find("nothing was changed"), std::string::npos) << read.err;
        EXPECT_EQ(snapshot(), before) << "nothing moved aside, nothing created";
    }
    ProcessOutcome listed = prefs({"dump"}, path);
    EXPECT_NE(listed.out.find("Counter100\tint\t0\n"), std::string::npos) << listed.out;
    EXPECT_NE(listed.err.find("value(s) above could still be read"), std::string::npos);
}

TEST_F(StoreCliTest, ReadingAStoreCreatesNoFileBesideIt) {
    seed(path);
    const auto before = snapshot();
    ASSERT_EQ(before.size(), 1u) << "the store alone";
    EXPECT_NE(dump(path).find("TotalCoins"), std::string::npos);
    EXPECT_EQ(prefs({"get", "TotalCoins"}, path).out, "700\n");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(StoreCliTest, AStoreThatIsAFifoIsNeverOpened) {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    for (const char* command : {"dump", "clear"}) {
        ProcessOutcome refused = prefs({command}, path);
        EXPECT_FALSE(refused.timedOut);
        EXPECT_EQ(refused.code, 2);
        EXPECT_NE(refused.err.find("is a FIFO"), std::string::npos) << refused.err;
    }
}

// Two copies of the game on one store would each write their own totals over the other's: the
// second says so in one line and does not start, while the `prefs` commands work beside the
// first. A killed first copy holds nothing.
TEST_F(StoreCliTest, ASecondCopyOnOneStoreDoesNotStart) {
    writeFile(path, std::string(4096, '\x5a'));  // damaged: the first copy tells once it holds it
    RunningDashline first(
        {"--headless", "--scene", "MainMenu", "--seconds", "1000000", "--prefs", path});
    ASSERT_TRUE(first.waitForErr("was damaged")) << first.err();

    ProcessOutcome second = play(path, 3);
    EXPECT_EQ(second.code, 1);
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(second.err,
              "dashline: another copy of the game is running on the saved progress in '" + path +
                  "'; only one may run at a time\n");
    EXPECT_EQ(prefs({"set", "TotalCoins", "int", "5"}, path).code, 0);
    EXPECT_EQ(prefs({"get", "TotalCoins"}, path).out, "5\n");
    EXPECT_EQ(play(folder.file("other.db"), 3).code, 0) << "another store is another game";

    EXPECT_TRUE(first.kill()) << "the first copy ran all along";
    ProcessOutcome after = play(path, 3);
    EXPECT_EQ(after.code, 0) << after.err;
}

// A game killed with its log unsaved into the main file, and no room on the disk: reading the
// log needs an index that cannot be rebuilt in its file. The reading commands read all the
// same, and change neither the file nor its log.
TEST_F(StoreCliTest, TheReadingCommandsWorkOnAFullDisk) {
    seed(path);
    {
        SqliteDatabase killed;  // its log stays as a killed game leaves it
        ASSERT_EQ(killed.open(path, OpenMode::ReadWrite), 0);
        killed.keepJournalsOnClose();
        ASSERT_EQ(killed.exec("PRAGMA journal_mode = WAL;"
                              "UPDATE prefs SET value = 900 WHERE key = 'TotalCoins'"),
                  0);
    }
    ASSERT_TRUE(fs::exists(path + "-wal"));
    const std::string file = readFile(path), log = readFile(path + "-wal");
    // Room for what the commands print, none for the index's 32 KiB.
    const ProcessLimits full{.timeoutSeconds = 60, .fileSizeLimit = 1024};
    ProcessOutcome listed = runDashline({"prefs", "dump", "--prefs", path}, {}, full);
    EXPECT_EQ(listed.code, 0) << listed.err;
    EXPECT_NE(listed.out.find("TotalCoins\tint\t900\n"), std::string::npos) << listed.out;
    ProcessOutcome got = runDashline({"prefs", "get", "TotalCoins", "--prefs", path}, {}, full);
    EXPECT_EQ(got.code, 0) << got.err;
    EXPECT_EQ(got.out, "900\n");
    EXPECT_EQ(readFile(path), file);
    EXPECT_EQ(readFile(path + "-wal"), log);
}

}  // namespace
}  // namespace dl::test
