// `dashline prefs …` as a shell sees it: exit codes, what goes to stdout and stderr, and that a
// refused command leaves the saved progress exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "tests/app/DashlineProcess.h"
#include "tests/support/TempFolder.h"

namespace dl::test {
namespace {

// Each test runs the program through prefs() against a store in a temporary folder of its own, so
// what one command saves reaches the next only through the file on disk. The tests then check the
// exit code and both output streams of each run. Where a command must change nothing, snapshot()
// is taken before and after it and the two maps are compared, which catches a changed byte as well
// as a file added or removed.
class PrefsCliTest : public testing::Test {
  protected:
    ProcessOutcome prefs(std::vector<std::string> words) {
        words.insert(words.begin(), "prefs");
        words.insert(words.end(), {"--prefs", path});
        return runDashline(words);
    }

    // Every file in the folder (the store and any journal beside it) with its bytes.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.root()))
            files[entry.path().filename().string()] = readFile(entry.path().string());
        return files;
    }

    // Declared before path, whose initializer calls folder.file(): members are initialized in the
    // order of their declaration.
    TempFolder folder;
    std::string path = folder.file("prefs.db");
};

TEST_F(PrefsCliTest, SetThenDumpPrintsOneSortedLinePerKey) {
    // Set out of order on purpose. The dump sorts by character code, capitals before small
    // letters, so B and TotalCoins come before a and b; "b" and "B" are two separate keys.
    for (auto words : std::vector<std::vector<std::string>>{{"set", "b", "int", "2"},
                                                            {"set", "TotalCoins", "int", "-7"},
                                                            {"set", "a", "float", "0.5"},
                                                            {"set", "B", "int", "2147483647"}}) {
        ProcessOutcome set = prefs(words);
        ASSERT_EQ(set.code, 0) << set.err;
        EXPECT_EQ(set.out, "");
    }
    ProcessOutcome dump = prefs({"dump"});
    ASSERT_EQ(dump.code, 0) << dump.err;
    EXPECT_EQ(dump.out,
              "B\tint\t2147483647\n"
              "TotalCoins\tint\t-7\n"
              "a\tfloat\t0.5\n"
              "b\tint\t2\n");
}

TEST_F(PrefsCliTest, GetPrintsTheValueAndFailsWithOneWhenAbsent) {
    ASSERT_EQ(prefs({"set", "BestDistance", "float", "0.1"}).code, 0);
    ProcessOutcome found = prefs({"get", "BestDistance"});
    EXPECT_EQ(found.code, 0);
    // Compared as a float, not as text: the printed digits may be any that read back as exactly
    // 0.1f.
    EXPECT_EQ(std::stof(found.out), 0.1f);

    ProcessOutcome absent = prefs({"get", "bestdistance"});
    EXPECT_EQ(absent.code, 1);
    EXPECT_EQ(absent.out, "");
    EXPECT_NE(absent.err.find("bestdistance"), std::string::npos) << absent.err;
}

TEST_F(PrefsCliTest, ClearLeavesNoKeys) {
    ASSERT_EQ(prefs({"set", "Mission", "int", "3"}).code, 0);
    ASSERT_EQ(prefs({"clear"}).code, 0);
    ProcessOutcome dump = prefs({"dump"});
    EXPECT_EQ(dump.code, 0);
    EXPECT_EQ(dump.out, "");
}

TEST_F(PrefsCliTest, BadArgumentsExitWithTwoAndWriteNothing) {
    // 2147483648 is one more than the largest int, and 1e39 is beyond the largest float, about
    // 3.4e38. The last two cases are for the message itself: it must not echo all 100000 digits,
    // nor pass on a raw escape character.
    const std::vector<std::vector<std::string>> cases = {
        {"list"},
        {"set", "k", "double", "1"},
        {"set", "k", "int", "seven"},
        {"set", "k", "int", "2147483648"},
        {"set", "k", "float", "1e39"},
        {"set", "k", "float", "nan"},
        {"set", "k", "float", "inf"},
        {"set", "k", "int"},
        {"get"},
        {"dump", "--frobnicate"},
        {"set", "k", "int", std::string(100000, '9')},
        {"set", "k", "int", "\x1b[2J"},
    };
    // The pass without a store must come first, since the set below creates one. There the
    // snapshot is empty, so a refused command may not even create the file; in the second pass the
    // saved bytes must stay as they are.
    for (bool existing : {false, true}) {
        if (existing) {
            ASSERT_EQ(prefs({"set", "TotalCoins", "int", "500"}).code, 0);
        }
        const auto before = snapshot();
        for (const auto& words : cases) {
            ProcessOutcome refused = prefs(words);
            std::string shown = words[0];  // appended to: GCC 12 misreads " " + ... as overlapping
            if (words.size() > 1) {
                shown += ' ';
                shown += words.back().substr(0, 20);
            }
            EXPECT_EQ(refused.code, 2) << shown;
            EXPECT_EQ(refused.out, "") << shown;
            EXPECT_NE(refused.err, "") << shown;
            EXPECT_LT(refused.err.size(), 600u) << "an excerpt at most: " << shown;
            EXPECT_EQ(refused.err.find('\x1b'), std::string::npos) << shown;
            EXPECT_EQ(snapshot(), before) << shown;
        }
    }
}

}  // namespace
}  // namespace dl::test
