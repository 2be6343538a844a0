// A player's way through the real program: the splash, the menu, a run and home again, with
// taps and keys from an input script and the state read from --report; and what lasts from
// one launch to the next.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/app/DashlineProcess.h"
#include "tests/app/JsonValue.h"
#include "tests/support/TempFolder.h"
#include "tests/support/OneThreadGlDriver.h"

namespace dl::test {
namespace {

const JsonValue* at(const JsonValue& root, std::initializer_list<const char*> path) {
    const JsonValue* v = &root;
    for (const char* key : path) v = v ? v->find(key) : nullptr;
    return v;
}

double numberAt(const JsonValue& root, std::initializer_list<const char*> path) {
    const JsonValue* v = at(root, path);
    return v && v->isNumber() ? v->number() : NAN;
}

std::string textAt(const JsonValue& root, std::initializer_list<const char*> path) {
    const JsonValue* v = at(root, path);
    return v && v->isString() ? v->string() : "";
}

class FrontDoorCliTest : public testing::Test {
  protected:
    void set(const std::string& key, int value) {
        ProcessOutcome r = runDashline({"prefs", "set", key, "int", std::to_string(value),
                                        "--prefs", prefs});
        ASSERT_EQ(r.code, 0) << r.err;
    }
    std::optional<JsonValue> play(std::vector<std::string> args,
                                  const std::vector<std::string>& environment = {}) {
        args.insert(args.end(), {"--prefs", prefs, "--seed", "3", "--report"});
        ProcessOutcome run = runDashline(args, environment);
        EXPECT_EQ(run.code, 0) << run.err;
        std::string error;
        std::optional<JsonValue> json = JsonValue::parse(run.out, error);
        EXPECT_TRUE(json && json->isObject()) << error << "\n" << run.out;
        return json;
    }
    // A returning player who has run twice, with level 1 one jump short of done and some
    // coins banked.
    void returningPlayer() {
        set("tutorials", 2);
        set("startDailes", 1);
        set("Mission", 1);
        set("MissionCoinsCount", 0);
        set("MissionMagnetPowerCount", 0);
        set("MissionJumpCount", 1);
        set("TotalCoins", 250);
    }
    // Splash, menu, Play, the character screen's Select, the loading screen, a run that jumps
    // once and crashes, the end screen's Home, and the menu again.
    std::string loopScript() {
        const std::string path = folder.file("loop.txt");
        writeFile(path,
                  "# the splash opens the menu after 3 s\n"
                  "4 click GameModeS\n"
                  "4.5 click Select\n"
                  "# the loading screen waits 10 s; then the run's start dialog\n"
                  "16 click MissionDialog\n"
                  "16.5 key Space down\n16.55 key Space up\n"
                  "# the crash, the continue offer running out, the end screen\n"
                  "28 click Home\n");
        return path;
    }

    // A player with 10000 coins, past the tutorial: the splash, the character screen, the
    // second character bought at its label's price, and a run with it.
    std::string shopScript() {
        const std::string path = folder.file("shop.txt");
        writeFile(path,
                  "4 click GameModeS\n"
                  "4.5 click Next\n"
                  "5 click Buy\n"
                  "5.5 click YES\n"
                  "6 click Select\n"
                  "# the loading screen waits 10 s; then the run's start dialog\n"
                  "17 click MissionDialog\n");
        return path;
    }
    void expectBoughtAndRunning(const JsonValue& json) {
        EXPECT_EQ(textAt(json, {"scene"}), "gamePlay");
        EXPECT_EQ(textAt(json, {"player", "state"}), "PlayerAlive");
        EXPECT_EQ(numberAt(json, {"player", "character"}), 1);
        EXPECT_EQ(numberAt(json, {"player", "touch_limit"}), 4);
        EXPECT_EQ(saved("TotalCoins"), "0");  // 10000 less the label's 10000
        EXPECT_EQ(saved("isPlayer1Purchased"), "1");
    }
    std::string saved(const std::string& key) {
        ProcessOutcome r = runDashline({"prefs", "get", key, "--prefs", prefs});
        EXPECT_EQ(r.code, 0) << r.err;
        return r.out.substr(0, r.out.find_last_not_of('\n') + 1);
    }

    TempFolder folder;
    std::string prefs = folder.file("prefs.db");
};

TEST_F(FrontDoorCliTest, WithoutASceneTheGameOpensOnTheSplashThenTheMenu) {
    auto json = play({"--headless", "--seconds", "1"});
    ASSERT_TRUE(json);
    EXPECT_EQ(textAt(*json, {"scene"}), "Splash");
    EXPECT_EQ(at(*json, {"menu_screen"}), nullptr);
    json = play({"--headless", "--seconds", "3.5"});
    ASSERT_TRUE(json);
    EXPECT_EQ(textAt(*json, {"scene"}), "MainMenu");
    EXPECT_EQ(textAt(*json, {"menu_screen"}), "mainmenu");
    EXPECT_EQ(numberAt(*json, {"wallet"}), 0);
    EXPECT_EQ(numberAt(*json, {"missions", "level"}), 1);
}

TEST_F(FrontDoorCliTest, TheSceneOptionTakesTheMenusNames) {
    for (const char* scene : {"MainMenu", "Mainmenu", "Splash"}) {
        auto json = play({"--headless", "--seconds", "0.5", "--scene", scene});
        ASSERT_TRUE(json) << scene;
        EXPECT_EQ(textAt(*json, {"scene"}), scene == std::string("Splash") ? "Splash" : "MainMenu");
    }
}

TEST_F(FrontDoorCliTest, ThePlayersLoopBanksTheRunAndPaysTheMission) {
    returningPlayer();
    auto json = play({"--headless", "--seconds", "30", "--input", loopScript()});
    ASSERT_TRUE(json);
    EXPECT_EQ(textAt(*json, {"scene"}), "MainMenu");
    EXPECT_EQ(textAt(*json, {"menu_screen"}), "mainmenu");
    // The jump finished level 1: its 100 coins are spendable beside the banked 250.
    EXPECT_EQ(numberAt(*json, {"wallet"}), 350);
    EXPECT_EQ(numberAt(*json, {"missions", "level"}), 2);
    const JsonValue* tasks = at(*json, {"missions", "tasks"});
    ASSERT_TRUE(tasks);
    ASSERT_EQ(tasks->items().size(), 3u);
    EXPECT_EQ(textAt(tasks->items()[0], {"label"}), "Collect 20 Jet Pack, Left 20");
    EXPECT_EQ(numberAt(tasks->items()[2], {"count"}), 5000);
    EXPECT_FALSE(at(tasks->items()[2], {"done"})->boolean());

    // The next launch finds it all again, and pays nothing twice.
    json = play({"--headless", "--seconds", "0.5", "--scene", "MainMenu"});
    ASSERT_TRUE(json);
    EXPECT_EQ(numberAt(*json, {"wallet"}), 350);
    EXPECT_EQ(numberAt(*json, {"missions", "level"}), 2);
}

// Three tasks whatever the ladder's state: a run on a fresh store, before any menu has set the
// missions up, shows the first level's as the menu will open them; a finished ladder, the last
// level's, all done.
TEST_F(FrontDoorCliTest, TheReportAlwaysShowsThreeMissionTasks) {
    auto json = play({"--headless", "--seconds", "0.5", "--scene", "gamePlay"});
    ASSERT_TRUE(json);
    EXPECT_EQ(numberAt(*json, {"missions", "level"}), 0);
    const JsonValue* tasks = at(*json, {"missions", "tasks"});
    ASSERT_TRUE(tasks);
    ASSERT_EQ(tasks->items().size(), 3u);
    EXPECT_EQ(textAt(tasks->items()[0], {"label"}), "Collect 3000 coins, Left 3000");
    EXPECT_EQ(numberAt(tasks->items()[2], {"count"}), 100);
    EXPECT_FALSE(at(tasks->items()[2], {"done"})->boolean());

    set("startDailes", 1);
    set("Mission", 11);
    set("MissionCoinsCount", -2);
    json = play({"--headless", "--seconds", "0.5", "--scene", "MainMenu"});
    ASSERT_TRUE(json);
    EXPECT_EQ(numberAt(*json, {"missions", "level"}), 11);
    tasks = at(*json, {"missions", "tasks"});
    ASSERT_TRUE(tasks);
    ASSERT_EQ(tasks->items().size(), 3u);
    EXPECT_EQ(textAt(tasks->items()[0], {"label"}), "Collect 20000 coins");
    EXPECT_EQ(numberAt(tasks->items()[0], {"count"}), -2);
    for (const JsonValue& task : tasks->items()) EXPECT_TRUE(at(task, {"done"})->boolean());
}

TEST_F(FrontDoorCliTest, TheBackKeyOnAFreshMenuQuitsAndStillReports) {
    const std::string script = folder.file("back.txt");
    writeFile(script, "1 key Escape down\n1.05 key Escape up\n");
    auto json = play({"--headless", "--seconds", "20", "--scene", "MainMenu", "--input", script});
    ASSERT_TRUE(json);
    EXPECT_LT(numberAt(*json, {"frames"}), 70);
    EXPECT_EQ(textAt(*json, {"menu_screen"}), "mainmenu");
}

// The report names the screen the back key acts on, or gives the number of the value that
// names none (the exit panel's "No" leaves it).
TEST_F(FrontDoorCliTest, TheReportNamesTheScreenShown) {
    const std::string script = folder.file("screens.txt");
    writeFile(script, "0.5 click GameModeS\n1 click Worlds\n1.5 click Level2\n2 click Back\n"
                      "2.5 key Escape down\n2.55 key Escape up\n");
    auto json = play({"--headless", "--seconds", "3", "--scene", "MainMenu", "--input", script});
    ASSERT_TRUE(json);
    EXPECT_EQ(textAt(*json, {"menu_screen"}), "LevelSelectionMenu");
    writeFile(script, "0.5 click Exit\n1 click No\n");
    json = play({"--headless", "--seconds", "1.5", "--scene", "MainMenu", "--input", script});
    ASSERT_TRUE(json);
    EXPECT_EQ(textAt(*json, {"menu_screen"}), "8");
}

TEST_F(FrontDoorCliTest, ACharacterBoughtInTheMenuRunsAndStaysBought) {
    set("TotalCoins", 10000);
    set("tutorials", 2);
    auto json = play({"--headless", "--seconds", "19", "--input", shopScript()});
    ASSERT_TRUE(json);
    expectBoughtAndRunning(*json);

    // The next launch: the character screen starts on the first character again, and the
    // bought one is still owned.
    const std::string browse = folder.file("browse.txt");
    writeFile(browse, "0.5 click GameModeS\n1 click Next\n");
    json = play({"--headless", "--seconds", "1.5", "--scene", "MainMenu", "--input", browse});
    ASSERT_TRUE(json);
    EXPECT_EQ(numberAt(*json, {"character", "index"}), 1);
    EXPECT_EQ(textAt(*json, {"character", "name"}), "Fire Ninja");
    EXPECT_TRUE(at(*json, {"character", "owned"})->boolean());
    EXPECT_EQ(numberAt(*json, {"wallet"}), 0);
}

TEST_F(FrontDoorCliTest, TheReportShowsTheUpgradesBought) {
    set("TotalCoins", 5000);
    const std::string script = folder.file("store.txt");
    writeFile(script, "0.5 click Store\n1 click BuyMagnet\n1.5 click BuyMagnet\n");
    auto json = play({"--headless", "--seconds", "2", "--scene", "MainMenu", "--input", script});
    ASSERT_TRUE(json);
    EXPECT_EQ(numberAt(*json, {"upgrades", "magnet"}), 2);
    EXPECT_EQ(numberAt(*json, {"upgrades", "multiplier"}), 0);
    EXPECT_EQ(numberAt(*json, {"wallet"}), 2000);
}

// Every way from the character screen into a run, each tapped through the real program on a
// runner that is owned or not: a run starts only with an owned runner, and a locked one stays
// on the menu whatever way is tried (a tap on a button that is not shown is skipped).
struct RunnerPath {
    const char* what;
    int coins;
    std::vector<const char*> steps;  // one every half second from 0.5 s; "Escape" is the key
    int runsAs;                      // the run's character, or -1: no run starts
};

void PrintTo(const RunnerPath& p, std::ostream* os) {
    *os << p.what;
}

class EveryPathIntoARun : public FrontDoorCliTest,
                          public testing::WithParamInterface<RunnerPath> {
  protected:
    std::string script(const std::vector<const char*>& steps) {
        std::string text;
        double at = 0.5;
        for (const std::string step : steps) {
            const std::string t = std::to_string(at);
            text += step == "Escape" ? t + " key Escape down\n" + std::to_string(at + 0.05) +
                                           " key Escape up\n"
                                     : t + " click " + step + "\n";
            at += 0.5;
        }
        const std::string path = folder.file("path.txt");
        writeFile(path, text);
        return path;
    }
};

TEST_P(EveryPathIntoARun, StartsARunOnlyWithAnOwnedRunner) {
    const RunnerPath& p = GetParam();
    set("TotalCoins", p.coins);
    // Long enough for the loading screen's 10 s after the last step.
    const double seconds = 0.5 * static_cast<double>(p.steps.size()) + 11.0;
    auto json = play({"--headless", "--scene", "MainMenu", "--seconds", std::to_string(seconds),
                      "--input", script(p.steps)});
    ASSERT_TRUE(json);
    if (p.runsAs < 0) {
        ASSERT_EQ(textAt(*json, {"scene"}), "MainMenu")
            << "a run started as character " << numberAt(*json, {"player", "character"});
        const JsonValue* owned = at(*json, {"character", "owned"});
        ASSERT_TRUE(owned);
        EXPECT_FALSE(owned->boolean());
        return;
    }
    EXPECT_EQ(textAt(*json, {"scene"}), "gamePlay");
    EXPECT_EQ(numberAt(*json, {"player", "character"}), p.runsAs);
    if (p.runsAs > 0) {
        EXPECT_EQ(saved("isPlayer" + std::to_string(p.runsAs) + "Purchased"), "1");
    }
}

INSTANTIATE_TEST_SUITE_P(
    CharacterScreen, EveryPathIntoARun,
    testing::Values(
        RunnerPath{"SelectTheFreeRunner", 0, {"GameModeS", "Select"}, 0},
        RunnerPath{"SelectALockedRunner", 0, {"GameModeS", "Next", "Select"}, -1},
        RunnerPath{"WorldsWithTheFreeRunner", 0, {"GameModeS", "Worlds", "Level2", "ButtonMode"}, 0},
        RunnerPath{"WorldsWithALockedRunner",
                   0,
                   {"GameModeS", "Next", "Worlds", "Level1", "ButtonMode"},
                   -1},
        // Into the world screens with the free runner, back by the buttons, on to a locked one.
        RunnerPath{"WorldsBackThenALockedRunner",
                   0,
                   {"GameModeS", "Worlds", "Level3", "Back", "BACK", "Next", "Worlds", "Level1",
                    "AccelarationMode"},
                   -1},
        // The same with the back key, which steps from the control screen to the character one.
        RunnerPath{"BackKeyThenALockedRunner",
                   0,
                   {"GameModeS", "Worlds", "Level2", "Escape", "Escape", "Next", "Worlds",
                    "Level2", "ButtonMode"},
                   -1},
        RunnerPath{"ALockedRunnerAfterTheShortOfCoinsPopup",
                   500,
                   {"GameModeS", "Next", "Buy", "Okay", "Worlds", "Level1", "ButtonMode", "Select"},
                   -1},
        RunnerPath{"ALockedRunnerAfterNoOnTheConfirmation",
                   10000,
                   {"GameModeS", "Next", "Buy", "NO", "Worlds", "Level1", "ButtonMode", "Select"},
                   -1},
        RunnerPath{"WorldsWithARunnerJustBought",
                   10000,
                   {"GameModeS", "Next", "Buy", "YES", "Worlds", "Level3", "ButtonMode"},
                   1},
        // OKAY on the short-of-coins popup goes back to the character screen.
        RunnerPath{"OkayThenBackToTheFreeRunner",
                   500,
                   {"GameModeS", "Next", "Buy", "Okay", "Previous", "Select"},
                   0},
        RunnerPath{"BackToTheFreeRunner",
                   0,
                   {"GameModeS", "Next", "Previous", "Worlds", "Level1", "ButtonMode"},
                   0}),
    [](const auto& info) { return std::string(info.param.what); });

// OKAY on the store's short-of-coins popup goes back to the store, where something cheaper
// can still be bought.
TEST_F(FrontDoorCliTest, OkayOnTheStoresShortOfCoinsPopupGoesBackToTheStore) {
    set("TotalCoins", 1500);
    const std::string script = folder.file("store.txt");
    writeFile(script, "0.5 click Store\n1 click BuyMultiplier\n1.5 click Okay\n2 click BuyMagnet\n");
    auto json = play({"--headless", "--seconds", "2.5", "--scene", "MainMenu", "--input", script});
    ASSERT_TRUE(json);
    EXPECT_EQ(numberAt(*json, {"upgrades", "multiplier"}), 0);
    EXPECT_EQ(numberAt(*json, {"upgrades", "magnet"}), 1);
    EXPECT_EQ(numberAt(*json, {"wallet"}), 500);
}

#if DL_TEST_WINDOW
// The same purchase and run in a window of a phone's shape (small: every frame is drawn).
TEST_F(FrontDoorCliTest, ACharacterBoughtInAWindowRuns) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display (run under xvfb-run)";
    set("TotalCoins", 10000);
    set("tutorials", 2);
    std::vector<std::string> environment = oneThreadGlEnvironment();
    environment.push_back("ASAN_OPTIONS=detect_leaks=0");
    auto json =
        play({"--seconds", "19", "--fixed-frames", "--size", "270x480", "--input", shopScript()},
             environment);
    ASSERT_TRUE(json);
    expectBoughtAndRunning(*json);
}

// The same loop in a window of a phone's shape, as a player taps it. Frames of 1/60 s each, as
// headless: the taps land on the same frames however slowly the display draws.
TEST_F(FrontDoorCliTest, ThePlayersLoopInAWindow) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display (run under xvfb-run)";
    returningPlayer();
    std::vector<std::string> environment = oneThreadGlEnvironment();
    environment.push_back("ASAN_OPTIONS=detect_leaks=0");
    auto json = play(
        {"--seconds", "30", "--fixed-frames", "--size", "270x480", "--input", loopScript()},
        environment);
    ASSERT_TRUE(json);
    EXPECT_EQ(textAt(*json, {"scene"}), "MainMenu");
    EXPECT_EQ(numberAt(*json, {"missions", "level"}), 2);
    EXPECT_EQ(numberAt(*json, {"wallet"}), 350);
}
#endif

}  // namespace
}  // namespace dl::test
