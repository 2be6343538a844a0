// A damaged or unwritable store file never stops the game and never costs a saved file.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "tests/store/ChildProcess.h"
#include "tests/store/TempFolder.h"

namespace dl {
namespace {

namespace fs = std::filesystem;

std::string noise(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<char>(seed >> 16);
    }
    return bytes;
}

int linesMentioning(const std::string& text) {
    int count = 0;
    for (const std::string& line : Log::lines()) count += line.find(text) != std::string::npos;
    return count;
}

std::vector<fs::path> filesAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

void writeManyKeys(const std::string& path) {
    auto store = SqliteStore::open(path);
    for (int i = 0; i < 400; ++i) store->setInt("MissionCounter" + std::to_string(i), i);
}

struct Damage {
    const char* name;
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
         ASSERT_GT(bytes.size(), 8192u);
         const std::size_t firstPageEnd = 4096;  // keep the file header, ruin the rest
         bytes.replace(firstPageEnd, bytes.size() - firstPageEnd,
                       noise(bytes.size() - firstPageEnd, 2));
         test::writeFile(path, bytes);
     }},
};

class DamagedStoreTest : public testing::TestWithParam<Damage> {
  protected:
    void SetUp() override {
        Log::setEcho(false);
        Log::clear();
    }
    test::TempFolder folder;
    std::string path = folder.file("prefs.db");
};

TEST_P(DamagedStoreTest, IsKeptAsideWithItsJournalsAndAFreshStoreStarts) {
    GetParam().apply(path);
    const std::string damaged = test::readFile(path);
    test::writeFile(path + "-wal", noise(5000, 3));
    test::writeFile(path + "-shm", noise(32768, 4));

    auto store = SqliteStore::open(path);
    EXPECT_EQ(store->persistence(), Persistence::ReadWrite);
    EXPECT_TRUE(store->entries().empty());
    store->setInt("TotalCoins", 5);
    store->close();
    EXPECT_EQ(SqliteStore::open(path)->getInt("TotalCoins", 0), 5);

    std::vector<fs::path> aside = filesAside(folder.root());
    ASSERT_EQ(aside.size(), 3u);
    EXPECT_EQ(test::readFile(aside[0].string()), damaged);
    EXPECT_EQ(aside[1].string(), aside[0].string() + "-shm");
    EXPECT_EQ(aside[2].string(), aside[0].string() + "-wal");
    EXPECT_EQ(test::readFile(aside[2].string()), noise(5000, 3));
    EXPECT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(linesMentioning("was damaged; kept it as " + aside[0].string()), 1);
}

TEST_P(DamagedStoreTest, ASecondDamagedFileGetsANameOfItsOwn) {
    GetParam().apply(path);
    SqliteStore::open(path)->close();
    GetParam().apply(path);
    SqliteStore::open(path)->close();
    std::vector<fs::path> aside = filesAside(folder.root());
    auto isJournal = [](const fs::path& p) {
        const std::string name = p.string();
        return name.ends_with("-wal") || name.ends_with("-shm");
    };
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
         test::writeFile(f.file("data"), "not a folder");
         return f.file("data") + "/dashline/prefs.db";
     }},
    {"ReadOnlyFile", true, Persistence::ReadOnly,
     [](const test::TempFolder& f) {
         const std::string path = f.file("prefs.db");
         SqliteStore::open(path)->setInt("TotalCoins", 700);
         fs::permissions(path, fs::perms::owner_read);
         return path;
     }},
    {"ReadOnlyFolder", true, Persistence::ReadOnly,
     [](const test::TempFolder& f) {
         const std::string path = f.file("prefs.db");
         SqliteStore::open(path)->setInt("TotalCoins", 700);
         fs::permissions(f.root(), fs::perms::owner_read | fs::perms::owner_exec);
         return path;
     }},
};

class UnwritableStoreTest : public testing::TestWithParam<Unwritable> {
  protected:
    void SetUp() override {
        Log::setEcho(false);
        Log::clear();
    }
    test::TempFolder folder;
};

TEST_P(UnwritableStoreTest, LogsOnceAndKeepsPlayingFromMemory) {
    if (GetParam().needsNonRoot && geteuid() == 0) GTEST_SKIP() << "permissions bind no root";
    const std::string path = GetParam().prepare(folder);
    Log::clear();

    auto store = SqliteStore::open(path);
    EXPECT_EQ(store->persistence(), GetParam().expected);
    const int coins = GetParam().expected == Persistence::ReadOnly ? 700 : 0;
    EXPECT_EQ(store->getInt("TotalCoins", 0), coins);
    for (int frame = 1; frame <= 5; ++frame) {
        store->setInt("TotalCoins", coins + frame);
        store->commit();
        store->checkpoint();
    }
    EXPECT_EQ(store->getInt("TotalCoins", 0), coins + 5);
    store->close();
    EXPECT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(linesMentioning(path), 1);
    EXPECT_TRUE(filesAside(folder.root()).empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnwritableStoreTest, testing::ValuesIn(kUnwritables),
                         [](const auto& info) { return std::string(info.param.name); });

// The disk fills up (here: the file size limit is reached) in the middle of a session.
TEST(StoreWriteFailureTest, LogsOnceAndKeepsTheValuesInMemory) {
    Log::setEcho(false);
    test::TempFolder folder;
    const std::string path = folder.file("prefs.db");
    test::ChildResult child = test::runInChild([&] {
        Log::clear();
        auto store = SqliteStore::open(path);
        store->setInt("TotalCoins", 1);
        store->commit();
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = std::max(fs::file_size(path), fs::file_size(path + "-wal"));
        const rlimit noGrowth{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &noGrowth) != 0) return 10;
        for (int frame = 2; frame <= 6; ++frame) {
            store->setInt("TotalCoins", frame);
            store->commit();
        }
        if (store->persistence() != Persistence::ReadOnly) return 11;
        if (store->getInt("TotalCoins", 0) != 6) return 12;
        if (Log::lines().size() != 1 || linesMentioning("Cannot save progress to") != 1) return 13;
        return 0;
    });
    ASSERT_TRUE(child.exited);
    EXPECT_EQ(child.code, 0);
    EXPECT_EQ(SqliteStore::open(path)->getInt("TotalCoins", 0), 1);
}

}  // namespace
}  // namespace dl
