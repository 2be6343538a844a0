// The menu's screen graph: every screen opened by its taps, and what the back key does from
// each, as a table of taps followed by back-key presses.
#include <string>
#include <vector>

#include "MenuSceneFixture.h"
#include "engine/core/SceneManager.h"
#include "menus/MainMenuScreens_QLMTone.h"
#include "run_ui/MissionSSSS.h"

namespace {

using Screen = MainMenuScreens_QLMTone::MenuScreens;
using Panels = std::vector<std::string>;

class MenuNavigation : public MenuSceneFixture {};

TEST_F(MenuNavigation, TheMenuOpensOnTheMainMenuWithTheCoinCounter) {
    open();
    EXPECT_EQ(activeScene(), "MainMenu");
    EXPECT_EQ(shownScreens(), (Panels{"MainMenu", "TotalCoins"}));
    EXPECT_EQ(MainMenuScreens_QLMTone::currentScreen, Screen::mainmenu);
    EXPECT_FALSE(quit());
}

struct BackCase {
    const char* what;
    std::vector<std::string> taps;
    // What is shown after each back-key press, in order; empty once the game quits.
    std::vector<Panels> afterEachBack;
    bool quitsAtTheEnd = false;
};

class BackKey : public MenuSceneFixture, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, StepsBackAsTheScreenGraphSays) {
    const BackCase& c = GetParam();
    open();
    for (const std::string& button : c.taps) tap(button);
    for (std::size_t i = 0; i < c.afterEachBack.size(); ++i) {
        pressBack();
        EXPECT_EQ(shownScreens(), c.afterEachBack[i]) << "after back-key press " << i + 1;
        EXPECT_FALSE(quit()) << "after back-key press " << i + 1;
    }
    if (c.quitsAtTheEnd) {
        pressBack();
        EXPECT_TRUE(quit());
    }
}

const Panels kMain{"MainMenu", "TotalCoins"};
const Panels kCharacter{"PlayerSelection", "TotalCoins"};

INSTANTIATE_TEST_SUITE_P(
    MenuScreens, BackKey,
    ::testing::Values(
        BackCase{"FreshMenuQuits", {}, {}, true},
        // Once another screen was visited the main menu's back key re-shows it.
        BackCase{"Credits", {"Credits"}, {kMain, kMain}},
        BackCase{"CreditsByItsButton", {"Credits", "Back"}, {kMain}},
        BackCase{"CharacterScreen", {"GameModeS"}, {kMain, kMain}},
        BackCase{"CharacterScreenByItsButton", {"GameModeS", "Back"}, {kMain}},
        BackCase{"WorldSelection", {"GameModeS", "Worlds"}, {kCharacter, kMain}},
        BackCase{"WorldSelectionByItsButton", {"GameModeS", "Worlds", "BACK"}, {kCharacter, kMain}},
        BackCase{"ControlSelection",
                 {"GameModeS", "Worlds", "Level1"},
                 {{"LevelSelection", "TotalCoins"}, kCharacter, kMain}},
        // Its Back button leaves the value on control selection, so the back key shows the
        // world selection again first.
        BackCase{"ControlSelectionByItsButton",
                 {"GameModeS", "Worlds", "Level2", "Back"},
                 {{"LevelSelection", "TotalCoins"}, kCharacter, kMain}},
        BackCase{"Missions", {"Missions"}, {kMain, kMain}},
        BackCase{"MissionsByClose", {"Missions", "Close"}, {kMain, kMain}},
        BackCase{"Store", {"Store"}, {kMain, kMain}},
        BackCase{"StoreByItsButton", {"Store", "Back"}, {kMain}},
        // The loading screen is left like the character screen it came from, and the run it
        // was counting down to is called off.
        BackCase{"LoadingFromTheCharacterScreen", {"GameModeS", "Select"}, {kMain}},
        BackCase{"LoadingFromControlSelection",
                 {"GameModeS", "Worlds", "Level3", "ButtonMode"},
                 {{"LevelSelection", "TotalCoins"}, kCharacter, kMain}},
        // "No" records a value of no screen, so the back key re-shows the main menu.
        BackCase{"ExitAnsweredNo", {"Exit", "No"}, {kMain, kMain}},
        // On a fresh menu the exit panel's back key quits at once.
        BackCase{"ExitOnAFreshMenu", {"Exit"}, {}, true},
        // After another screen, the hide-all leaves the exit panel up over the main menu.
        BackCase{"ExitAfterCredits", {"Credits", "Back", "Exit"}, {{"MainMenu", "ExitPanel"}}}),
    [](const auto& info) { return std::string(info.param.what); });

// A not-enough-coins popup: OKAY goes back to the screen it came from, where the player can
// go on (browse, buy something cheaper); the back key keeps its rule and goes to the main
// menu.
struct ShortOfCoinsCase {
    const char* what;
    std::vector<std::string> taps;  // to the popup, on an empty wallet
    const char* popup;
    const char* from;
    const char* nextTap;  // a button of the screen it came from
};

class ShortOfCoins : public MenuSceneFixture,
                     public ::testing::WithParamInterface<ShortOfCoinsCase> {};

TEST_P(ShortOfCoins, OkayGoesBackToTheScreenItCameFrom) {
    const ShortOfCoinsCase& c = GetParam();
    open();
    runSeconds(0.3);  // the character screen's browse guard counts from the scene's load
    for (const std::string& button : c.taps) tap(button);
    ASSERT_EQ(shownScreens(), (Panels{c.popup, "TotalCoins"}));
    tap("Okay");
    EXPECT_EQ(shownScreens(), (Panels{c.from, "TotalCoins"}));
    runSeconds(0.3);
    tap(c.nextTap);  // fails unless that screen's buttons are up
}

TEST_P(ShortOfCoins, TheBackKeyGoesToTheMainMenu) {
    const ShortOfCoinsCase& c = GetParam();
    open();
    runSeconds(0.3);
    for (const std::string& button : c.taps) tap(button);
    pressBack();
    EXPECT_EQ(shownScreens(), kMain);
    EXPECT_FALSE(quit());
}

INSTANTIATE_TEST_SUITE_P(
    Popups, ShortOfCoins,
    ::testing::Values(ShortOfCoinsCase{"CharacterScreen",
                                       {"GameModeS", "Next", "Buy"},
                                       "UnsufficentCoinsForPlayerselection",
                                       "PlayerSelection",
                                       "Previous"},
                      ShortOfCoinsCase{"Store",
                                       {"Store", "BuyJumpPower"},
                                       "UnSufficentCoins",
                                       "StoreMenu",
                                       "Back"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(MenuNavigation, SelectLoadsTheRunTenSecondsAfterTheLoadingScreenOpens) {
    open();
    tap("GameModeS");
    tap("Select");
    EXPECT_EQ(shownScreens(), (Panels{"TotalCoins", "Loading"}));
    runSeconds(9.8);
    EXPECT_EQ(activeScene(), "MainMenu");
    runSeconds(0.4);
    EXPECT_EQ(activeScene(), "gamePlay");
}

TEST_F(MenuNavigation, TheTrainingButtonSendsTheNextRunToTheTrainingScene) {
    open();
    tap("MissionS1");
    EXPECT_EQ(MissionSSSS::Train, 1);
    tap("GameModeS");
    tap("Worlds");
    tap("Level1");
    tap("AccelarationMode");
    EXPECT_EQ(shownScreens(), (Panels{"Loading"}));  // the coin counter goes too
    runSeconds(10.2);
    EXPECT_EQ(activeScene(), "gameplay T");
    MissionSSSS::Train = 0;
}

TEST_F(MenuNavigation, TheRunModeButtonPutsTheNormalRunBack) {
    open();
    tap("MissionS1");
    tap("MissionS2");
    EXPECT_EQ(MissionSSSS::Train, 0);
    EXPECT_EQ(shownScreens(), kMain);  // the mode buttons change no screen
}

TEST_F(MenuNavigation, BackingOutOfTheLoadingScreenCallsTheRunOffAndShowingItAgainWaitsAfresh) {
    open();
    tap("GameModeS");
    tap("Select");
    runSeconds(6.0);
    pressBack();
    runSeconds(6.0);
    EXPECT_EQ(activeScene(), "MainMenu");
    EXPECT_EQ(shownScreens(), kMain);
    tap("GameModeS");
    tap("Select");
    runSeconds(9.8);
    EXPECT_EQ(activeScene(), "MainMenu");
    runSeconds(0.4);
    EXPECT_EQ(activeScene(), "gamePlay");
}

TEST_F(MenuNavigation, YesOnTheExitPanelQuits) {
    open();
    tap("Exit");
    EXPECT_EQ(shownScreens(), (Panels{"ExitPanel"}));
    tap("Yes");
    EXPECT_TRUE(quit());
}

TEST_F(MenuNavigation, NoOnTheExitPanelBringsBackTheMainMenuAndTheCoins) {
    open();
    tap("Exit");
    tap("No");
    EXPECT_EQ(shownScreens(), kMain);
    EXPECT_EQ(MainMenuScreens_QLMTone::currentScreen, MainMenuScreens_QLMTone::kNoScreen);
}

TEST_F(MenuNavigation, MissionsRecordsTheStoreScreenValue) {
    open();
    tap("Missions");
    EXPECT_EQ(shownScreens(), (Panels{"MissionsMenu", "TotalCoins"}));
    EXPECT_EQ(MainMenuScreens_QLMTone::currentScreen, Screen::StoreMenu);
}

TEST_F(MenuNavigation, TheMenuSceneStartsBackOnTheMainMenuValue) {
    open();
    tap("Credits");
    ASSERT_EQ(MainMenuScreens_QLMTone::currentScreen, Screen::CredtsMenu);
    dl::SceneManager::loadScene("MainMenu");
    runFrames(2);
    EXPECT_EQ(MainMenuScreens_QLMTone::currentScreen, Screen::mainmenu);
    pressBack();
    EXPECT_TRUE(quit());
}

}  // namespace
