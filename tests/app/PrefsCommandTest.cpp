// `dashline prefs`: what it prints, what it returns, and that bad input writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/PrefsCommand.h"
#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "tests/support/TempFolder.h"

namespace dl {
namespace {

// Calls runPrefsCommand inside the test's own process, with string streams in place of stdout and
// stderr. Commands of one test share the store at path, while run() empties both streams first, so
// a check after it sees the output of the last command alone.
class PrefsCommandTest : public testing::Test {
  protected:
    void SetUp() override { Log::setEcho(false); }

    int run(std::vector<std::string> args) {
        out.str({});
        err.str({});
        // Puts the option in the middle of the words, so it is also tried away from the end: "set
        // k int 1" becomes "set k --prefs PATH int 1", and a lone "dump" has it in front, as 1 / 2
        // is 0.
        args.insert(args.begin() + static_cast<long>(args.size() / 2), {"--prefs", path});
        return runPrefsCommand(args, out, err);
    }

    test::TempFolder folder;
    std::string path = folder.file("prefs.db");
    std::ostringstream out, err;
};

TEST_F(PrefsCommandTest, DumpListsEveryKeySortedWithTypeAndExactValue) {
    ASSERT_EQ(run({"set", "TotalCoins", "int", "-250"}), 0);
    ASSERT_EQ(run({"set", "BestDistance", "float", "0.1"}), 0);
    ASSERT_EQ(run({"set", "2XPower", "int", "2"}), 0);
    ASSERT_EQ(run({"dump"}), 0);
    EXPECT_EQ(out.str(),
              "2XPower\tint\t2\n"
              "BestDistance\tfloat\t0.100000001\n"
              "TotalCoins\tint\t-250\n");
    // The dump shows 0.100000001 because nine significant digits are enough to tell any float from
    // its neighbours; the stored value is still exactly 0.1f.
    EXPECT_EQ(SqliteStore::open(path)->getFloat("BestDistance", 0.0f), 0.1f);
}

TEST_F(PrefsCommandTest, GetPrintsTheValueOrFailsWhenTheKeyIsAbsent) {
    ASSERT_EQ(run({"set", "Mission", "int", "2147483647"}), 0);
    EXPECT_EQ(run({"get", "Mission"}), 0);
    EXPECT_EQ(out.str(), "2147483647\n");
    EXPECT_EQ(run({"get", "mission"}), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("mission"), std::string::npos);
}

TEST_F(PrefsCommandTest, ReadingAStoreThatDoesNotExistLeavesNoFileBehind) {
    EXPECT_EQ(run({"dump"}), 0);
    EXPECT_EQ(out.str(), "");
    // A get fails on the missing key, while the dump above succeeds with no output; neither may
    // create the store.
    EXPECT_EQ(run({"get", "TotalCoins"}), 1);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PrefsCommandTest, SetReplacesTheTypeAndClearErasesEverything) {
    ASSERT_EQ(run({"set", "k", "int", "1"}), 0);
    // The same key with another type replaces the first entry, so the dump has one line for k, not
    // two.
    ASSERT_EQ(run({"set", "k", "float", "-1.5e-3"}), 0);
    ASSERT_EQ(run({"dump"}), 0);
    EXPECT_EQ(out.str(), "k\tfloat\t-0.00150000001\n");
    ASSERT_EQ(run({"clear"}), 0);
    ASSERT_EQ(run({"dump"}), 0);
    EXPECT_EQ(out.str(), "");
}

TEST_F(PrefsCommandTest, BadArgumentsExplainAndTouchNothing) {
    // A number must fill its whole word: "12x", " 12", "0.5f" and the empty word are refused.
    // 2147483648 and -2147483649 each lie one outside the range of int. The empty case leaves only
    // the option, with no command.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"get"},
        {"get", "a", "b"},
        {"dump", "extra"},
        {"set", "k", "int"},
        {"set", "k", "double", "1"},
        {"set", "k", "int", "12x"},
        {"set", "k", "int", " 12"},
        {"set", "k", "int", "1.0"},
        {"set", "k", "int", "2147483648"},
        {"set", "k", "int", "-2147483649"},
        {"set", "k", "int", ""},
        {"set", "k", "float", "1e39"},
        {"set", "k", "float", "0.5f"},
        {"set", "k", "float", ""},
    };
    for (const auto& args : cases) {
        std::string words;
        for (const auto& a : args) words += "[" + a + "]";
        EXPECT_EQ(run(args), 2) << words;
        EXPECT_NE(err.str().find("usage: dashline prefs"), std::string::npos) << words;
        EXPECT_FALSE(std::filesystem::exists(path)) << words;
    }
    // run() always gives --prefs a path, so the option without its value needs a direct call, and
    // the streams are emptied by hand.
    out.str({});
    err.str({});
    EXPECT_EQ(runPrefsCommand({"dump", "--prefs"}, out, err), 2);
}

TEST_F(PrefsCommandTest, AFileThatCannotBeUsedIsReportedAsAFailure) {
    // A plain file stands where the store's folder would be, so the path cannot be opened or
    // created, whatever the user's permissions. The arguments are good, hence 1 and not 2.
    test::writeFile(folder.file("data"), "not a folder");
    path = folder.file("data") + "/prefs.db";
    EXPECT_EQ(run({"set", "k", "int", "1"}), 1);
    EXPECT_EQ(run({"dump"}), 1);
    EXPECT_NE(err.str().find("cannot read"), std::string::npos);
}

}  // namespace
}  // namespace dl
