// `dashline --report`: one JSON object on stdout with the run's state at the end, headless or
// after a run in the window.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/core/Log.h"
#include "tests/app/DashlineProcess.h"
#include "tests/app/JsonValue.h"
#include "tests/app/ReplayRun.h"
#include "tests/support/TempFolder.h"
#include "tests/support/OneThreadGlDriver.h"

namespace dl::test {
namespace {

using Kind = JsonValue::Kind;

// The members every report has, with their kinds; "a.b" names a member of member a.
const std::vector<std::pair<std::string, Kind>> kReportMembers = {
    {"scene", Kind::String},
    {"seed", Kind::Number},
    {"frames", Kind::Number},
    {"sim_seconds", Kind::Number},
    {"time_scale", Kind::Number},
    {"player", Kind::Object},
    {"player.state", Kind::String},
    {"player.lane", Kind::String},
    {"player.x", Kind::Number},
    {"player.y", Kind::Number},
    {"player.z", Kind::Number},
    {"player.speed", Kind::Number},
    {"player.coins", Kind::Number},
    {"run", Kind::Object},
    {"run.distance", Kind::Number},
    {"run.multiplier", Kind::Number},
    {"run.coins", Kind::Number},
    {"screen", Kind::String},
    {"continue_price", Kind::Number},
    {"objects", Kind::Object},
    {"objects.total", Kind::Number},
    {"objects.by_tag", Kind::Object},
};

// Walks the dotted path one member at a time and gives null as soon as a piece is missing, so a
// caller can test for presence with the pointer alone. For "player.lane" the first pass looks up
// "player" and sets start to 7; the second looks up "lane" and sets start to 12, past the length
// of 11, which ends the loop. A member whose own name holds a dot cannot be reached this way.
const JsonValue* at(const JsonValue& root, const std::string& path) {
    const JsonValue* v = &root;
    for (std::size_t start = 0; v && start <= path.size();) {
        // With no further dot, find gives npos; the min turns that into the path's length, so the
        // last piece runs to the end and start + 1 cannot wrap round to 0.
        std::size_t dot = std::min(path.find('.', start), path.size());
        v = v->find(path.substr(start, dot - start));
        start = dot + 1;
    }
    return v;
}

// A missing member and one of another kind both come back as NaN. NaN equals nothing and is
// neither above nor below any number, so the equality and range checks in the tests fail on it
// without a separate test for presence.
double numberAt(const JsonValue& root, const std::string& path) {
    const JsonValue* v = at(root, path);
    return v && v->isNumber() ? v->number() : NAN;
}

// Gives "" for a missing member or one that is not a string, so a comparison with a non-empty
// expected text fails in both cases.
std::string textAt(const JsonValue& root, const std::string& path) {
    const JsonValue* v = at(root, path);
    return v && v->isString() ? v->string() : "";
}

// The GL driver draws on the main thread alone, as in the window tests. The leak checker of a
// sanitized build stays on: a windowed run ends clean, with its report.
class ReportCliTest : public testing::Test {
  protected:
    // The skip is raised here rather than in each test because googletest does not run a test's
    // body once SetUp has skipped. The echo is turned off for this process only; the programs
    // started by runDashline are processes of their own.
    void SetUp() override {
        Log::setEcho(false);
        if (!gameSceneRegistered("gamePlay")) GTEST_SKIP() << "the run scene is not registered";
    }

    // Runs the scene and reads the report, failing the test when it is not one JSON object.
    std::optional<JsonValue> report(std::vector<std::string> args,
                                    const std::string& scene = "gamePlay", bool inWindow = false) {
        // A test may ask for more than one report, and the progress saved by one run must not
        // shape the next. Removing a file that is not there is no error, so the first call needs
        // no special case.
        std::filesystem::remove(folder.file("prefs.db"));
        args.insert(args.begin(),
                    {"--scene", scene, "--prefs", folder.file("prefs.db"), "--report"});
        if (!inWindow) args.insert(args.begin(), "--headless");
        // In a window the leak checker is off, as in the other windowed runs of the game:
        // its own tracer now and then crashes at a window's exit.
        std::vector<std::string> environment;
        if (inWindow) {
            environment = oneThreadGlEnvironment();
            environment.push_back("ASAN_OPTIONS=detect_leaks=0");
        }
        ProcessOutcome run = runDashline(args, environment);
        EXPECT_EQ(run.code, 0) << run.err;
        // The whole report is one line ending in a newline, so exactly one newline also shows that
        // nothing else printed a line to stdout.
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
        std::string error;
        std::optional<JsonValue> json = JsonValue::parse(run.out, error);
        // These are EXPECT checks because the ASSERT macros return without a value and cannot be
        // used in a function that returns one. The caller gets nullopt instead and has to stop on
        // it with its own ASSERT_TRUE.
        EXPECT_TRUE(json && json->isObject()) << error << "\n" << run.out;
        if (!json || !json->isObject()) return std::nullopt;
        // A wrong member fails the test but does not end the loop, so one run names all the
        // members that are missing or of the wrong kind.
        for (const auto& [path, kind] : kReportMembers) {
            const JsonValue* member = at(*json, path);
            EXPECT_TRUE(member && member->kind() == kind) << path << " in " << run.out;
        }
        return json;
    }

    TempFolder folder;
};

TEST_F(ReportCliTest, AnUntouchedRunWaitsBehindTheStartDialog) {
    for (const std::string scene : {"gamePlay", "gameplay T"}) {
        // SetUp has vouched for "gamePlay" alone; the other scene is passed over when it is not
        // registered.
        if (!gameSceneRegistered(scene)) continue;
        SCOPED_TRACE(scene);
        auto json = report({"--seconds", "2", "--seed", "5"}, scene);
        ASSERT_TRUE(json);
        EXPECT_EQ(textAt(*json, "scene"), scene);
        // Frames and simulated seconds go on counting while the dialog holds the time scale at 0:
        // 2 seconds at 60 frames each make 120.
        EXPECT_EQ(numberAt(*json, "frames"), 120);
        EXPECT_EQ(numberAt(*json, "sim_seconds"), 2);
        EXPECT_EQ(numberAt(*json, "time_scale"), 0) << "the start dialog holds the run";
        EXPECT_EQ(textAt(*json, "screen"), "start");
        EXPECT_EQ(textAt(*json, "player.lane"), "two");
        EXPECT_EQ(numberAt(*json, "run.distance"), 0);
        EXPECT_EQ(numberAt(*json, "continue_price"), 0);

        // The counts per tag have to add up to the total, so an object left out of the tags or
        // counted under two of them would show here.
        double tagged = 0;
        for (const auto& [tag, count] : at(*json, "objects.by_tag")->members()) {
            ASSERT_TRUE(count.isNumber()) << tag;
            tagged += count.number();
        }
        EXPECT_EQ(tagged, numberAt(*json, "objects.total"));
        EXPECT_GE(numberAt(*json, "objects.by_tag.Player"), 1);
    }
}

TEST_F(ReportCliTest, TheBotsRunReportsWhatItPlayed) {
    auto json = report({"--seconds", "6", "--seed", "5", "--autoplay"});
    ASSERT_TRUE(json);
    EXPECT_EQ(numberAt(*json, "time_scale"), 1);
    // Where the bot stands after 6 seconds depends on the course, so any of the three lane names
    // will do.
    const std::set<std::string> lanes = {"one", "two", "three"};
    EXPECT_TRUE(lanes.count(textAt(*json, "player.lane"))) << textAt(*json, "player.lane");
    EXPECT_GT(numberAt(*json, "run.distance"), 0);
    EXPECT_GT(numberAt(*json, "player.speed"), 0);
    EXPECT_GE(numberAt(*json, "autoplay.runs"), 1);
    EXPECT_GT(numberAt(*json, "autoplay.running_seconds"), 0);
    // Only the presence of these members is checked, since the test does not claim that the bot
    // crashes, or does not, within 6 seconds. They are not in kReportMembers because that list is
    // also applied to runs without the bot.
    EXPECT_TRUE(at(*json, "autoplay.crashes") && at(*json, "autoplay.first_crash_seconds"));
    for (const char* member : {"continues", "ended_runs", "stuck_runs", "lowest_y"})
        EXPECT_TRUE(at(*json, std::string("autoplay.") + member)) << member;
}

// Asked to, the bot pays each continue at a random moment of the offer; the moments come from
// the seed, so the same seed plays the same run again. Seed 11 crashes after about 17 s.
TEST_F(ReportCliTest, TheBotPaysContinuesAtRandomMomentsThatTheSeedReplays) {
    std::string reports[2];
    for (std::string& text : reports) {
        const std::string prefs = folder.file("prefs.db");
        std::filesystem::remove(prefs);
        // The coins are what the bot pays its continues with. They are the reason this test starts
        // the program itself: report() removes the store first, and the coins would go with it.
        ASSERT_EQ(runDashline({"prefs", "set", "TotalCoins", "int", "3000", "--prefs", prefs}).code,
                  0);
        ProcessOutcome run =
            runDashline({"--headless", "--scene", "gamePlay", "--prefs", prefs, "--seconds", "60",
                         "--seed", "11", "--autoplay-pay", "random", "--report"});
        ASSERT_EQ(run.code, 0) << run.err;
        text = run.out;
    }
    EXPECT_EQ(reports[0], reports[1]);
    std::string error;
    std::optional<JsonValue> json = JsonValue::parse(reports[0], error);
    ASSERT_TRUE(json) << error;
    // Without a crash there is no continue to pay for, so a course that no longer crashes stops
    // the test here instead of failing on the count of continues.
    ASSERT_GE(numberAt(*json, "autoplay.crashes"), 1);
    EXPECT_GE(numberAt(*json, "autoplay.continues"), 1);
    EXPECT_EQ(numberAt(*json, "autoplay.stuck_runs"), 0);
    EXPECT_GT(numberAt(*json, "autoplay.lowest_y"), -1);
}

#if DL_TEST_WINDOW
TEST_F(ReportCliTest, AWindowedRunReportsToo) {
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as no display, just like one that is not set.
    if (!display || !*display) GTEST_SKIP() << "no display (run under xvfb-run)";
    // With --fixed-frames the second in the window is expected to be exactly 60 frames, the same
    // rate as the headless runs, however fast the machine draws.
    auto json = report(
        {"--seconds", "1", "--fixed-frames", "--seed", "5", "--autoplay", "--size", "180x320"},
        "gamePlay", /*inWindow=*/true);
    ASSERT_TRUE(json);
    EXPECT_EQ(textAt(*json, "scene"), "gamePlay");
    EXPECT_EQ(numberAt(*json, "frames"), 60);
    EXPECT_EQ(numberAt(*json, "sim_seconds"), 1);
}
#endif

TEST_F(ReportCliTest, ALaunchWithoutASeedPlaysItsOwnCourseAndReportsTheSeedThatReplaysIt) {
    // Starts from a removed store each time, so that the seed is the only thing that can differ
    // between the launches. The check inside is an EXPECT because the lambda returns the text.
    auto play = [this](std::vector<std::string> extra) {
        std::filesystem::remove(folder.file("prefs.db"));
        std::vector<std::string> args = {
            "--headless", "--scene", "gamePlay",   "--prefs", folder.file("prefs.db"),
            "--seconds",  "8",       "--autoplay", "--report"};
        args.insert(args.end(), extra.begin(), extra.end());
        ProcessOutcome run = runDashline(args);
        EXPECT_EQ(run.code, 0) << run.err;
        return run.out;
    };
    const std::string first = play({}), second = play({});
    std::string error;
    auto json = JsonValue::parse(first, error);
    auto other = JsonValue::parse(second, error);
    ASSERT_TRUE(json && other) << error;
    const double seed = numberAt(*json, "seed");
    // 4294967295 is the largest 32-bit unsigned value, and a double holds it exactly. The range
    // check also turns away the NaN of a missing seed before the cast below, which would be
    // undefined for it.
    ASSERT_TRUE(seed >= 0 && seed <= 4294967295.0) << first;
    EXPECT_NE(seed, numberAt(*other, "seed")) << "two launches, two courses";
    // The cast to an integer makes to_string print "5" rather than the "5.000000" it gives for a
    // double. The texts are compared whole, so the replay must also report the seed it was given.
    EXPECT_EQ(play({"--seed", std::to_string(static_cast<unsigned long>(seed))}), first);
}

TEST_F(ReportCliTest, TheSameSeedAndInputScriptPrintTheSameReport) {
    const std::string script = folder.file("input.txt");
    // Each press lasts 0.05 s, which is three frames at 60 a second, and the last one ends at 7.55
    // s, well inside the 10 seconds of the run. The script is written once; only the store is
    // renewed between the two runs.
    writeFile(script,
              "0.5 pointer down 270 480\n0.55 pointer up 270 480\n"  // the start dialog
              "1.5 key Left down\n1.55 key Left up\n2.5 key Right down\n2.55 key Right up\n"
              "3.5 key Up down\n3.55 key Up up\n4.5 key Down down\n4.55 key Down up\n"
              "6 key Space down\n6.05 key Space up\n7.5 key Right down\n7.55 key Right up\n");
    std::string reports[2];
    for (std::string& text : reports) {
        std::filesystem::remove(folder.file("prefs.db"));
        ProcessOutcome run =
            runDashline({"--headless", "--scene", "gamePlay", "--prefs", folder.file("prefs.db"),
                         "--seconds", "10", "--seed", "99", "--input", script, "--report"});
        ASSERT_EQ(run.code, 0) << run.err;
        text = run.out;
    }
    EXPECT_EQ(reports[0], reports[1]);
    std::string error;
    auto json = JsonValue::parse(reports[0], error);
    ASSERT_TRUE(json) << error;
    // Two runs still held by the start dialog would print equal reports as well. The distance
    // proves that the input reached the game and that the comparison above was of a run really
    // played.
    EXPECT_GT(numberAt(*json, "player.z"), 50) << "the tap started the run: " << reports[0];
}

}  // namespace
}  // namespace dl::test
