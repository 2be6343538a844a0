// Where the run meets the rest of the game: the coins it tests a continue against, leaving
// the app mid-run, and the way home to the menu.
#include "RunSceneFixture.h"
#include "engine/audio/AudioSubsystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSubsystem.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "tests/support/CaseNames.h"

namespace {

using dl::Prefs;

class RunMeetsMenu : public RunSceneFixture {
  protected:
    // A missing panel and one under an inactive parent both count as not shown, so an EXPECT_FALSE
    // on this also passes when the reference is empty.
    static bool shown(const dl::ObjectRef& panel) { return panel && panel->activeInHierarchy(); }
    dl::Engine& engine() { return runtime_->engine(); }
};

// One row of the table: the two saved coin amounts before the offer, whether the payment brings
// the run back, and the banked amount expected afterwards. The rewards have no "after" column
// because the test expects them unchanged in every row.
struct PayCase {
    const char* what;
    int banked, rewards;
    bool continues;
    int bankedAfter;
};

class ContinueFromRewards : public RunMeetsMenu, public ::testing::WithParamInterface<PayCase> {};

// The continue is tested against the coins the menu's wallet shows: banked plus rewards.
TEST_P(ContinueFromRewards, TheOfferTakesTheSpendableCoins) {
    const PayCase& c = GetParam();
    open("gamePlay");
    // Saved after open(), which builds the runtime, and before the offer appears and shows their
    // sum.
    Prefs::setInt("TotalCoins", c.banked);
    Prefs::setInt("AddMissionCoins", c.rewards);
    tapStart();
    runSeconds(0.5);
    hud().ContinueScreen();
    runFrames(1);
    EXPECT_EQ(hud().totalCoinsAtContinueScreen->text(), std::to_string(c.banked + c.rewards));
    ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("YesBtn"));
    // The runner comes back a second after the payment, so the result is read half a second later
    // than that.
    runSeconds(1.5);
    // The crash offer holds isGameEnd at true; a refused payment leaves it so, and an accepted one
    // clears it.
    EXPECT_EQ(!IngameUiControlQLMTOne::isGameEnd, c.continues);
    EXPECT_EQ(Prefs::getInt("TotalCoins", 0), c.bankedAfter);
    EXPECT_EQ(Prefs::getInt("AddMissionCoins", 0), c.rewards);
}

// A continue costs 500 here. With 400 banked and 100 in rewards the sum just reaches it, and the
// whole price comes off the banked coins: 400 - 500 = -100, while the rewards stay at 100. With
// 300 and 100 the sum is 400, so nothing is taken.
INSTANTIATE_TEST_SUITE_P(Table, ContinueFromRewards,
                         ::testing::Values(PayCase{"RewardsMakeUpTheRest", 400, 100, true, -100},
                                           PayCase{"TooFewEvenWithRewards", 300, 100, false, 300},
                                           PayCase{"BankedCoinsAlone", 600, 0, true, 100}),
                         dl::test::byWhat);

TEST_F(RunMeetsMenu, LeavingTheAppMidRunPausesIt) {
    open("gamePlay");
    tapStart();
    runSeconds(1.0);
    // No frame runs between this call and the checks below, so the pause has to take effect within
    // the call itself.
    engine().applicationPause(true);
    EXPECT_EQ(dl::Time::timeScale(), 0.f);
    EXPECT_TRUE(shown(hud().ResumeMenuParent));
    EXPECT_FALSE(shown(hud().HUD));
    // The cast relies on the headless run playing through the null device.
    auto& device = static_cast<dl::NullAudioDevice&>(dl::AudioSubsystem::current()->device());
    EXPECT_TRUE(device.paused());  // the music stops while the app is away
    engine().applicationPause(false);
    EXPECT_FALSE(device.paused());
    EXPECT_TRUE(shown(hud().ResumeMenuParent));  // back to the pause menu, not the run
    ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("Resume"));
    runFrames(2);
    EXPECT_EQ(dl::Time::timeScale(), 1.f);
}

TEST_F(RunMeetsMenu, LeavingTheAppBeforeTheStartOrAfterTheRunShowsNoPauseMenu) {
    open("gamePlay");
    // Going away and coming back while the start dialog waits must leave that dialog up, since
    // there is no running game to pause yet.
    engine().applicationPause(true);
    engine().applicationPause(false);
    EXPECT_FALSE(shown(hud().ResumeMenuParent));
    EXPECT_TRUE(shown(hud().missionDia));
    tapStart();
    runSeconds(0.5);
    hud().ContinueScreen();
    // Ends the run directly instead of waiting for the offer to run out.
    hud().GameEnd();
    engine().applicationPause(true);
    EXPECT_FALSE(shown(hud().ResumeMenuParent));
}

TEST_F(RunMeetsMenu, HomeFromThePauseMenuOpensTheMenu) {
    open("gamePlay");
    tapStart();
    runSeconds(0.5);
    ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("Pause"));
    runFrames(1);
    ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("Home"));
    runFrames(4);
    EXPECT_EQ(dl::SceneManager::activeSceneName(), "MainMenu");
    // Pausing had set the time scale to 0; the menu would stand still if the way home did not put
    // it back to 1.
    EXPECT_EQ(dl::Time::timeScale(), 1.f);
}

}  // namespace
