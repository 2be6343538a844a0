/*
 * Checks the cache that keeps generated sound clips on disk between starts. The tests write clips
 * to a temporary folder, read them back directly or through the load-or-make path, and compare the
 * result with a reference table that is made once and shared. Log lines and the file's inode serve
 * as evidence of what happened inside: a quiet log and an unchanged inode mean a plain read, while
 * one line means a recovery. Damaged content and an unwritable path must both still yield the full
 * set of clips.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "scenes/sounds/ClipCache.h"
#include "tests/support/TempFolder.h"

namespace {

using dl::sounds::ClipCache;
using dl::sounds::ClipTable;
namespace fs = std::filesystem;

class ClipCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dl::Log::setEcho(false);
        dl::Log::clear();
        file = folder.file("sounds.cache");
    }
    // The clips are made on the first call and kept in a function static, so later tests in the
    // same process compare against one table instead of making it again.
    static const ClipTable& made() {
        static const ClipTable clips = dl::sounds::makeGameClips();
        return clips;
    }
    // With equal sizes, finding each name of a in b is enough to show that both tables hold the
    // same names. Samples are compared as raw bytes, so 0.0 and -0.0 count as different. The sizes
    // are checked before memcmp because it reads x.size_bytes() from both sides.
    static bool same(const ClipTable& a, const ClipTable& b) {
        if (a.size() != b.size()) return false;
        for (const auto& [name, clip] : a) {
            auto it = b.find(name);
            if (it == b.end() || it->second->channels() != clip->channels()) return false;
            const auto x = clip->floatSamples(), y = it->second->floatSamples();
            if (x.size() != y.size() || std::memcmp(x.data(), y.data(), x.size_bytes()) != 0)
                return false;
        }
        return true;
    }
    std::vector<char> bytes() const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // next read sees the whole content. Truncation matters for the shorter cases, which would
    // otherwise keep the tail of the earlier file.
    void overwrite(const std::vector<char>& content) const {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(content.data(), std::streamsize(content.size()));
    }
    // Gives 0 when the file cannot be examined.
    ino_t inode() const {
        struct stat st {};
        return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
    }
    // Counts lines that contain the text, so a line that has it twice still counts once.
    int linesSaying(const char* text) const {
        int n = 0;
        for (const std::string& line : dl::Log::lines()) n += line.find(text) != std::string::npos;
        return n;
    }

    dl::test::TempFolder folder;
    std::string file;
};

TEST_F(ClipCacheTest, WhatIsWrittenIsReadBackBitForBit) {
    std::string problem;
    ASSERT_TRUE(ClipCache::write(file, made(), problem)) << problem;
    const ClipTable back = ClipCache::read(file, problem);
    EXPECT_EQ(problem, "");
    EXPECT_TRUE(same(back, made()));
    // A good cache is read, not made and written again (a rewrite replaces the file).
    const auto written = inode();
    EXPECT_TRUE(same(ClipCache::loadOrMake(file), made()));
    EXPECT_EQ(inode(), written) << "a good cache was made and written again";
    EXPECT_TRUE(dl::Log::lines().empty()) << "a good cache is read quietly";
    // No file with the .new suffix may be left beside the cache after a write.
    EXPECT_FALSE(fs::exists(file + ".new"));
}

TEST_F(ClipCacheTest, EveryMadeClipIsNamed) {
    std::vector<std::string> names;
    // The names are collected in the table's own order and only the listed ones are sorted, so the
    // comparison relies on the table iterating by name. A name listed twice fails it as well as a
    // missing one.
    for (const auto& [name, clip] : made()) names.push_back(name);
    std::vector<std::string> listed = dl::sounds::gameClipNames();
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, names);
}

TEST_F(ClipCacheTest, MissingFileIsMadeQuietly) {
    EXPECT_TRUE(same(ClipCache::loadOrMake(file), made()));
    EXPECT_TRUE(dl::Log::lines().empty());
    std::string problem;
    EXPECT_TRUE(same(ClipCache::read(file, problem), made()));
}

// Whatever is wrong with the file, the clips are made again, said once, and the file is put
// right for the next start.
TEST_F(ClipCacheTest, DamagedOrForeignFilesAreMadeAgainAndRewritten) {
    std::string problem;
    ASSERT_TRUE(ClipCache::write(file, made(), problem));
    const std::vector<char> good = bytes();
    std::vector<char> flipped = good;
    // One bit in the middle byte changes while the length stays the same, so a size check alone
    // could not notice it.
    flipped[flipped.size() / 2] ^= 0x10;
    std::vector<char> otherBuild = good;
    otherBuild[12] ^= 0x01;  // the key, after the magic and the format
    const std::pair<const char*, std::vector<char>> cases[] = {
        {"empty", {}},
        {"cut short", std::vector<char>(good.begin(), good.begin() + long(good.size() / 3))},
        {"one bit changed", flipped},
        {"a text file", std::vector<char>{'h', 'e', 'l', 'l', 'o', '\n', 'w', 'o', 'r', 'l', 'd'}},
        {"another build", otherBuild},
    };
    for (const auto& [what, content] : cases) {
        overwrite(content);
        // The log is cleared before the direct read, not after it, so the single line expected
        // below also shows that read reports through problem and logs nothing itself.
        dl::Log::clear();
        EXPECT_TRUE(ClipCache::read(file, problem).empty()) << what;
        EXPECT_NE(problem, "") << what;
        EXPECT_TRUE(same(ClipCache::loadOrMake(file), made())) << what;
        EXPECT_EQ(linesSaying("making the sounds again"), 1) << what;
        EXPECT_EQ(dl::Log::lines().size(), 1u) << what;
        // Comparing with the first file byte for byte also requires that writing the same clips
        // twice gives identical files.
        EXPECT_EQ(bytes(), good) << what << ": rewritten";
    }
}

// A plain file stands where the cache's folder would be: no one can write there.
TEST_F(ClipCacheTest, UnwritablePlaceCostsOneLineNotTheSounds) {
    // The temporary stream closes here, so the plain file exists before the path below it is
    // tried.
    std::ofstream(folder.root() / "taken") << "not a folder";
    const std::string blocked = (folder.root() / "taken" / "sounds.cache").string();
    EXPECT_TRUE(same(ClipCache::loadOrMake(blocked), made()));
    EXPECT_EQ(linesSaying("Cannot keep the sounds"), 1);
    EXPECT_EQ(dl::Log::lines().size(), 1u);
}

}  // namespace
