// The character screen: what it shows for each character, browsing by button and swipe, the
// purchase through its confirmation at the labelled price, the back key over the popup, and
// the stage with its camera.
#include <functional>
#include <string>
#include <vector>

#include "MenuSceneFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "menus/MainMenuScreens_QLMTone.h"
#include "menus/Playerselection_QLmtone.h"
#include "menus/buyPopUP_QLMTone.h"

namespace {

using dl::Prefs;
using Panels = std::vector<std::string>;
using Screen = MainMenuScreens_QLMTone::MenuScreens;

const Panels kCharacter{"PlayerSelection", "TotalCoins"};

class CharacterScreen : public MenuSceneFixture {
  protected:
    // The menu on a saved balance, the character screen opened from the main menu.
    void openWith(int coins, const std::function<void()>& alsoSaved = nullptr) {
        open("MainMenu", [&] {
            Prefs::setInt("TotalCoins", coins);
            if (alsoSaved) alsoSaved();
        });
        tap("GameModeS");
        screen = dl::SceneObject::find("PlayerSelection")->getComponent<Playerselection_QLmtone>();
        runSeconds(0.3);  // the browse guard counts from the scene's load
    }
    // Next, `steps` times, each after the guard has passed.
    void browse(int steps) {
        for (int i = 0; i < steps; ++i) {
            runSeconds(Playerselection_QLmtone::kBrowseGuardSeconds);
            tap("Next");
        }
        runSeconds(Playerselection_QLmtone::kBrowseGuardSeconds);
    }
    std::string name() const { return screen->PlayerNameText->text(); }
    std::string price() const { return screen->PlayerPriceDisplayText->text(); }
    std::string description() const { return screen->playerDescriptionText->text(); }
    std::string caption() const { return screen->playOrBuy->text(); }
    bool runButtonShown() const { return screen->playButton->activeSelf(); }
    bool buyButtonShown() const { return screen->buyButton->activeSelf(); }
    static int index() { return Playerselection_QLmtone::PlayerIndex; }
    static int coins() { return Prefs::getInt("TotalCoins", 0); }

    dl::Ref<Playerselection_QLmtone> screen;
};

TEST_F(CharacterScreen, FirstShownItGreetsWithYooUntilTheFirstBrowseStep) {
    openWith(0);
    EXPECT_EQ(index(), 0);
    EXPECT_EQ(name(), "Yoo");
    EXPECT_EQ(price(), "FREE ");
    EXPECT_EQ(description(), "WITHSTAND 1 HIT ");
    EXPECT_EQ(caption(), "Run");
    EXPECT_TRUE(runButtonShown());
    EXPECT_FALSE(buyButtonShown());
    tap("Previous");  // at the first character: still a step, and the labels refresh
    EXPECT_EQ(index(), 0);
    EXPECT_EQ(name(), "Ninja");
    EXPECT_EQ(description(), "WITHSTAND 1 HIT");
}

struct Offer {
    int index;
    const char* name;
    const char* price;
    const char* description;  // characters 4 and 5 keep the one before
    const char* caption;
    int coins;  // what buying it needs and charges: the price on its label
};

const Offer kOffers[] = {
    {0, "Ninja", "FREE ", "WITHSTAND 1 HIT", "Run", 0},
    {1, "Fire Ninja", "10000 ", "WITHSTAND 2 HITS ", "BUY", 10000},
    {2, "Earth Ninja", "30000 ", "WITHSTAND 3 HITS ", "buy", 30000},
    {3, "Water Ninja", "40000 ", "WITHSTAND 4 HITS ", "buy", 40000},
    {4, "", "Price  : 50000 ", "WITHSTAND 4 HITS ", "buy", 50000},
    {5, "Name : FFF", "PRice  : 7000 ", "WITHSTAND 4 HITS ", "buy", 7000},
};

class EachCharacter : public CharacterScreen, public ::testing::WithParamInterface<Offer> {};

TEST_P(EachCharacter, ShowsItsNamePriceAndToughnessAndTheButtonItNeeds) {
    const Offer& o = GetParam();
    openWith(0);
    if (o.index == 0)
        tap("Previous");  // a step, though it stays on the first character
    else
        browse(o.index);
    EXPECT_EQ(index(), o.index);
    EXPECT_EQ(name(), o.name);
    EXPECT_EQ(price(), o.price);
    EXPECT_EQ(description(), o.description);
    EXPECT_EQ(caption(), o.caption);
    EXPECT_EQ(runButtonShown(), o.index == 0);
    EXPECT_EQ(buyButtonShown(), o.index != 0);
}

INSTANTIATE_TEST_SUITE_P(Characters, EachCharacter, ::testing::ValuesIn(kOffers),
                         [](const auto& info) {
                             return "Character" + std::to_string(info.param.index);
                         });

class BuyEachCharacter : public CharacterScreen, public ::testing::WithParamInterface<Offer> {};

// With exactly the labelled price the confirmation opens; "YES" grants the character, charges
// that price and shows the run button with its caption at once.
TEST_P(BuyEachCharacter, YesChargesExactlyThePriceOnTheLabel) {
    const Offer& o = GetParam();
    openWith(o.coins);
    browse(o.index);
    tap("Buy");
    EXPECT_EQ(shownScreens(), (Panels{"ByPopup", "TotalCoins"}));
    EXPECT_EQ(buyPopUP_QLMTone::PlayerCost, o.coins);
    EXPECT_EQ(dl::SceneObject::find("ByPopup")
                  ->transform()
                  .find("Box/Cost/Price")
                  ->object()
                  .getComponent<dl::Text>()
                  ->text(),
              std::to_string(o.coins));
    EXPECT_EQ(coins(), o.coins);  // nothing is charged before "YES"
    tap("YES");
    EXPECT_EQ(shownScreens(), kCharacter);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(Prefs::getInt("isPlayer" + std::to_string(o.index) + "Purchased", 0), 1);
    EXPECT_EQ(caption(), "Run");
    EXPECT_TRUE(runButtonShown());
    EXPECT_FALSE(buyButtonShown());
    EXPECT_EQ(index(), o.index);
}

TEST_P(BuyEachCharacter, OneCoinShortOpensTheNotEnoughCoinsPopupAndChangesNothing) {
    const Offer& o = GetParam();
    openWith(o.coins - 1);
    browse(o.index);
    tap("Buy");
    EXPECT_EQ(shownScreens(), (Panels{"UnsufficentCoinsForPlayerselection", "TotalCoins"}));
    EXPECT_EQ(MainMenuScreens_QLMTone::currentScreen, Screen::UnSufficentCoinsMenu);
    pressBack();
    EXPECT_EQ(shownScreens(), (Panels{"MainMenu", "TotalCoins"}));
    EXPECT_EQ(coins(), o.coins - 1);
    EXPECT_EQ(Prefs::getInt("isPlayer" + std::to_string(o.index) + "Purchased", 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Characters, BuyEachCharacter,
                         ::testing::ValuesIn(kOffers + 1, std::end(kOffers)), [](const auto& info) {
                             return "Character" + std::to_string(info.param.index);
                         });

TEST_F(CharacterScreen, TheMissionRewardsCountTowardsThePrice) {
    openWith(9000, [] { Prefs::setInt("AddMissionCoins", 1000); });
    browse(1);
    tap("Buy");
    tap("YES");
    EXPECT_EQ(coins(), -1000);  // the rewards are spent from the banked coins
    EXPECT_EQ(Prefs::getInt("isPlayer1Purchased", 0), 1);
}

// "NO" charges nothing. The recorded screen stays on the popups' value, so swipes no longer
// browse, while the buttons still do.
TEST_F(CharacterScreen, NoChargesNothingAndLeavesOnlyTheButtonsToBrowse) {
    openWith(20000);
    browse(1);
    tap("Buy");
    tap("NO");
    EXPECT_EQ(shownScreens(), kCharacter);
    EXPECT_EQ(coins(), 20000);
    EXPECT_EQ(Prefs::getInt("isPlayer1Purchased", 0), 0);
    EXPECT_EQ(MainMenuScreens_QLMTone::currentScreen, Screen::UnSufficentCoinsMenu);
    swipe({360.f, 700.f}, {300.f, 700.f});
    EXPECT_EQ(index(), 1);
    runSeconds(0.3);
    tap("Next");
    EXPECT_EQ(index(), 2);
}

// With the popup open the back key is the popup's alone: back to the character screen, not
// on to the main menu. The next press leaves the character screen as usual.
TEST_F(CharacterScreen, TheBackKeyOverTheBuyPopupReturnsToTheCharacterScreen) {
    openWith(10000);
    browse(1);
    tap("Buy");
    pressBack();
    EXPECT_EQ(shownScreens(), kCharacter);
    EXPECT_EQ(coins(), 10000);
    pressBack();
    EXPECT_EQ(shownScreens(), (Panels{"MainMenu", "TotalCoins"}));
    EXPECT_FALSE(quit());
}

struct SwipeCase {
    const char* what;
    dl::Vec2 from, to;
    int index;  // after the swipe, from character 2
};

class Swipes : public CharacterScreen, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Swipes, ASwipeOfMoreThanTwentyPixelsBrowsesOneStep) {
    const SwipeCase& c = GetParam();
    openWith(0);
    browse(2);
    swipe(c.from, c.to);
    EXPECT_EQ(index(), c.index);
    EXPECT_EQ(name(), kOffers[c.index].name);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, Swipes,
    ::testing::Values(SwipeCase{"LeftShowsTheNext", {400.f, 700.f}, {370.f, 700.f}, 3},
                      SwipeCase{"RightShowsThePrevious", {340.f, 700.f}, {370.f, 700.f}, 1},
                      SwipeCase{"TwentyPixelsIsATap", {360.f, 700.f}, {340.f, 700.f}, 2},
                      SwipeCase{"LongSwipeIsStillOneStep", {600.f, 700.f}, {100.f, 700.f}, 3}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(CharacterScreen, TwoStepsWithinThreeTenthsOfASecondTakeOnlyTheFirst) {
    openWith(0);
    swipe({400.f, 700.f}, {300.f, 700.f});
    EXPECT_EQ(index(), 1);
    swipe({400.f, 700.f}, {300.f, 700.f});  // 4 frames later
    tap("Next");
    EXPECT_EQ(index(), 1);
    runSeconds(0.3);
    tap("Next");
    EXPECT_EQ(index(), 2);
}

TEST_F(CharacterScreen, NextOnTheLastCharacterKeepsItAndRefreshes) {
    openWith(0);
    browse(5);
    ASSERT_EQ(index(), 5);
    screen->PlayerNameText->setText("stale");
    tap("Next");
    EXPECT_EQ(index(), 5);
    EXPECT_EQ(name(), "Name : FFF");
}

// A character already bought is never offered again, so it cannot be paid for twice.
TEST_F(CharacterScreen, AnOwnedCharacterIsNotSoldAgain) {
    openWith(50000, [] { Prefs::setInt("isPlayer2Purchased", 1); });
    browse(2);
    EXPECT_EQ(caption(), "Run");
    EXPECT_TRUE(runButtonShown());
    screen->purchasePlayer();
    runFrames(1);
    EXPECT_EQ(shownScreens(), kCharacter);
    EXPECT_EQ(coins(), 50000);
}

// The stage is built the first time the screen shows, and draws through its own camera while
// the screen or its popups are up; the backdrop's camera takes over again after.
TEST_F(CharacterScreen, TheStageShowsWithTheScreenAndItsPopups) {
    open("MainMenu", [] { Prefs::setInt("TotalCoins", 10000); });
    EXPECT_EQ(dl::SceneObject::find("CharacterStage"), nullptr);
    dl::Camera* backdrop = dl::Camera::main();
    ASSERT_TRUE(backdrop);
    tap("GameModeS");
    auto cameras = [] { return dl::Camera::enabledCameras().size(); };
    ASSERT_TRUE(dl::SceneObject::find("CharacterStage"));
    EXPECT_FALSE(backdrop->enabled());
    EXPECT_EQ(cameras(), 1u);
    runSeconds(0.3);
    tap("Next");
    tap("Buy");
    EXPECT_TRUE(dl::SceneObject::find("CharacterStage"));
    tap("NO");
    tap("Back");
    EXPECT_EQ(dl::SceneObject::find("CharacterStage"), nullptr);
    EXPECT_TRUE(backdrop->enabled());
    EXPECT_EQ(cameras(), 1u);
}

TEST_F(CharacterScreen, TheStageCameraGlidesToTheChosenCharacter) {
    openWith(0);
    dl::Transform& camera = *screen->playerCamera;
    const std::vector<dl::Vec3>& stops = screen->targetPlayerCamPositions;
    ASSERT_EQ(stops.size(), 6u);
    ASSERT_EQ(screen->PlayerMeshObjs.size(), 6u);
    EXPECT_TRUE(dl::nearlyEqual(camera.localPosition(), stops[0]));
    tap("Next");
    const float step = screen->playerCamSpeed / 60.f;
    float gap = glm::distance(camera.localPosition(), stops[1]);
    EXPECT_GT(gap, 0.f);
    for (int frame = 0; frame < 60 && gap > 0.f; ++frame) {
        runFrames(1);
        const float now = glm::distance(camera.localPosition(), stops[1]);
        EXPECT_LE(gap - now, step * 1.001f);  // never faster than its speed
        gap = now;
    }
    EXPECT_EQ(gap, 0.f);  // and it stops on the mark
}

// The choice lasts into the run; a later load of the menu starts again at the first
// character once the screen shows.
TEST_F(CharacterScreen, TheChoiceGoesToTheRunAndAMenuLoadPutsItBack) {
    openWith(0, [] { Prefs::setInt("isPlayer3Purchased", 1); });
    browse(3);
    tap("Select");
    runSeconds(10.2);
    ASSERT_EQ(activeScene(), "gamePlay");
    EXPECT_EQ(index(), 3);
    dl::SceneManager::loadScene("MainMenu");
    runFrames(2);
    tap("GameModeS");
    EXPECT_EQ(index(), 0);
}

}  // namespace
