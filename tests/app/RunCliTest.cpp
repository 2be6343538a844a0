// `dashline` run options as a shell sees them: a command line or input script that cannot be
// used stops the program before anything runs, with a message and exit code 2.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/app/DashlineProcess.h"
#include "tests/store/TempFolder.h"

namespace dl::test {
namespace {

class RunCliTest : public testing::Test {
  protected:
    ProcessOutcome headless(std::vector<std::string> args) {
        args.insert(args.begin(), {"--headless", "--seconds", "0.5", "--prefs", prefsPath});
        return runDashline(args);
    }

    TempFolder folder;
    std::string prefsPath = folder.file("prefs.db");
};

TEST_F(RunCliTest, UnusableOptionsExitWithTwoAndShowTheUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {"--frobnicate"},
        {"--seconds"},
        {"--seconds", "-1"},
        {"--seconds", "1e300"},
        {"--seconds", "soon"},
        {"--seed", "-3"},
        {"--seed", "4294967296"},
        {"--size", "540"},
        {"--size", "8x8"},
        {"--scene"},
        {"--at", "3"},
        {"--autoplay-pay"},
        {"--autoplay-pay", "later"},
        {"prefs-dump"},
    };
    for (const auto& args : cases) {
        ProcessOutcome refused = runDashline(args);
        EXPECT_EQ(refused.code, 2) << args[0];
        EXPECT_EQ(refused.out, "") << args[0];
        EXPECT_NE(refused.err.find(args[0]), std::string::npos) << refused.err;
        EXPECT_NE(refused.err.find("usage:"), std::string::npos) << refused.err;
    }
}

TEST_F(RunCliTest, AnInputScriptLineThatDoesNotParseStopsTheRunWithItsLineNumber) {
    const std::string script = folder.file("input.txt");
    writeFile(script,
              "# tap to start, then a jump\n"
              "0.5 key Left down\n"
              "\n"
              "1.0 key Jump down\n"
              "1.2 key Left up\n");
    ProcessOutcome refused = headless({"--input", script, "--report"});
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.out, "") << "no report: the run never started";
    EXPECT_NE(refused.err.find("line 4"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("'Jump'"), std::string::npos) << refused.err;
}

TEST_F(RunCliTest, AMissingInputScriptIsRefusedLikeABadOne) {
    ProcessOutcome refused = headless({"--input", folder.file("absent.txt")});
    EXPECT_EQ(refused.code, 2);
    EXPECT_NE(refused.err.find("absent.txt"), std::string::npos) << refused.err;
}

TEST_F(RunCliTest, LogFileReceivesTheEngineLines) {
    const std::string log = folder.file("run.log");
    ProcessOutcome run = headless({"--scene", "NoSuchScene", "--log", log});
    EXPECT_EQ(run.code, 1) << "a scene that is not in the list cannot start";
    const std::string logged = readFile(log);
    EXPECT_NE(logged.find("scene NoSuchScene is not in the scene list\n"), std::string::npos)
        << logged;
    EXPECT_NE(run.err.find(logged), std::string::npos)
        << "the same lines are echoed to stderr, in the same order";
}

TEST_F(RunCliTest, ALogFileThatCannotBeOpenedIsRefused) {
    ProcessOutcome refused = headless({"--log", folder.file("no/such/folder/run.log")});
    EXPECT_EQ(refused.code, 2);
    EXPECT_NE(refused.err.find("run.log"), std::string::npos) << refused.err;
}

}  // namespace
}  // namespace dl::test
