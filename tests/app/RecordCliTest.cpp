// `dashline --record FILE`: the input a game applied, the bot's included, written as an input
// script headed by the command line that replays it; played back headless with the same seed it
// gives the same report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "tests/app/DashlineProcess.h"
#include "tests/app/ReplayRun.h"
#include "tests/support/TempFolder.h"
#include "tests/support/OneThreadGlDriver.h"

namespace dl::test {
namespace {

// The report without its member `key` (an object).
std::string without(std::string report, const std::string& key) {
    const std::size_t start = report.find(", \"" + key + "\": {");
    if (start == std::string::npos) return report;
    std::size_t end = report.find('{', start);
    for (int depth = 0; end < report.size(); ++end) {
        if (report[end] == '{') ++depth;
        if (report[end] == '}' && --depth == 0) break;
    }
    return report.erase(start, end + 1 - start);
}

// Without the bot's own tally, which a replay without the bot does not have, and the window's
// quality, which a headless replay has no window to choose.
std::string withoutBotTally(const std::string& report) {
    return without(without(report, "autoplay"), "quality");
}

class RecordCliTest : public testing::Test {
  protected:
    void SetUp() override {
        Log::setEcho(false);
        if (!gameSceneRegistered("gamePlay")) GTEST_SKIP() << "the run scene is not registered";
    }

    // The bot plays 12 s of a run from fresh saved progress, recorded.
    ProcessOutcome record(bool inWindow, const std::string& size = "270x480") {
        std::vector<std::string> args = {"--scene",   "gamePlay", "--prefs",    folder.file("a.db"),
                                         "--seed",    "11",       "--size",     size,
                                         "--seconds", "12",       "--autoplay", "--record",
                                         recording,   "--report"};
        if (!inWindow) args.insert(args.begin(), "--headless");
        return runDashline(args, inWindow ? oneThreadGlEnvironment() : std::vector<std::string>{});
    }

    // The replay as the recording's header says, from fresh saved progress.
    ProcessOutcome replay() {
        std::istringstream text(readFile(recording));
        std::string line;
        while (std::getline(text, line) && line.find("dashline --headless") == std::string::npos) {
        }
        std::istringstream words(line.substr(line.find("dashline --headless")));
        std::vector<std::string> args;
        for (std::string word; words >> word;) args.push_back(word);
        EXPECT_EQ(args.size(), 12u) << line;
        if (args.empty()) return {};
        args.erase(args.begin());  // the program's name
        args.insert(args.end(), {"--prefs", folder.file("b.db"), "--report"});
        return runDashline(args);
    }

    void expectTheReplayReportsTheSame(bool inWindow, const std::string& size = "270x480") {
        ProcessOutcome played = record(inWindow, size);
        ASSERT_EQ(played.code, 0) << played.err;
        ASSERT_NE(played.out.find("\"autoplay\": {"), std::string::npos);
        ProcessOutcome replayed = replay();
        ASSERT_EQ(replayed.code, 0) << replayed.err;
        EXPECT_EQ(replayed.out, withoutBotTally(played.out));
        EXPECT_NE(replayed.out.find("\"frames\": 720,"), std::string::npos) << replayed.out;
    }

    TempFolder folder;
    std::string recording = folder.file("recording.txt");
};

TEST_F(RecordCliTest, TheBotsHeadlessRunReplaysWithoutItToTheSameReport) {
    expectTheReplayReportsTheSame(/*inWindow=*/false);
    EXPECT_EQ(readFile(recording).rfind("# ", 0), 0u) << "headed by comments";
}

#if DL_TEST_WINDOW
// Frames in the window advance the game by 1/60 s each while it records, as headless ones do.
TEST_F(RecordCliTest, ARecordedWindowedGameReplaysHeadlessToTheSameReport) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display (run under xvfb-run)";
    expectTheReplayReportsTheSame(/*inWindow=*/true);
}
#endif

// A size taller than a phone plays on the game's own screen inside it, the same in a window and
// headless; the recording names the screen the run played on.
TEST_F(RecordCliTest, ATallSizePlaysOnTheGamesOwnScreenWhichTheRecordingNames) {
    ProcessOutcome tall = record(/*inWindow=*/false, "600x1500");
    ASSERT_EQ(tall.code, 0) << tall.err;
    EXPECT_NE(readFile(recording).find(" --size 600x1400 "), std::string::npos)
        << readFile(recording);
    std::filesystem::remove(folder.file("a.db"));
    ProcessOutcome phone = record(/*inWindow=*/false, "600x1400");
    ASSERT_EQ(phone.code, 0) << phone.err;
    EXPECT_EQ(tall.out, phone.out);
}

#if DL_TEST_WINDOW
TEST_F(RecordCliTest, ATallWindowedGameReplaysHeadlessToTheSameReport) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display (run under xvfb-run)";
    expectTheReplayReportsTheSame(/*inWindow=*/true, "300x750");
}
#endif

TEST_F(RecordCliTest, ARecordingThatCannotBeWrittenSaysSoAndEndsWithOne) {
    recording = folder.file("no/such/folder/recording.txt");
    ProcessOutcome played = record(/*inWindow=*/false);
    EXPECT_EQ(played.code, 1);
    EXPECT_NE(played.err.find("could not write the input journal to"), std::string::npos)
        << played.err;
    EXPECT_NE(played.out.find("\"scene\": \"gamePlay\""), std::string::npos) << "the report first";
}

}  // namespace
}  // namespace dl::test
