/*
 * Checks what the overlay writes to its labels frame by frame: coins, multiplier, distance, saved
 * total, best-distance banner and mission banners. The overlay opens with time stopped, so tests
 * that need a growing distance call startRunning first, while those about the saved total and the
 * missions simply run frames at time scale 0. Input reaches the overlay through its public fields
 * and through Prefs, and the results are read back from the label texts.
 */
#include <string>
#include <vector>

#include "RunUiFixture.h"
#include "persistence/PrefsKeys.h"
#include "tests/support/CaseNames.h"

namespace run_ui_test {
namespace {

using dl::Prefs;

struct CounterCase {
    const char* what;
    int coins;
    int savedMultiplier;  // "MultiplierCount_Ingame"; 0 leaves it unsaved
    // Frames run after startRunning; each adds 0.4 times the multiplier to the distance.
    int runningFrames;
    const char* coinsText;
    const char* multiplierText;
    const char* distanceText;
};

class HudCounters : public HudTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(HudCounters, ShowPaddedCountsAndGrowTheDistancePerFrame) {
    const CounterCase& c = GetParam();
    // Saved before startRunning, because that call already runs the overlay's first frame.
    if (c.savedMultiplier) Prefs::setInt(PrefsKeys::kMultiplierCountIngame, c.savedMultiplier);
    startRunning();
    hud->inGameCoinCount = c.coins;
    engine.runFrames(c.runningFrames);
    EXPECT_EQ(textOf(hud->coinsCountText), c.coinsText);
    EXPECT_EQ(textOf(hud->multiplierCountText), c.multiplierText);
    EXPECT_EQ(textOf(hud->distanceCountText), c.distanceText);
}

// Coins are padded to three digits and grow beyond them when needed; the distance is rounded and
// padded to six. One frame gives 0.4, shown as 0, and two give 0.8, shown as 1. With x 4 a frame
// adds 1.6, so 1000 frames make 1600.
INSTANTIATE_TEST_SUITE_P(
    Table, HudCounters,
    ::testing::Values(CounterCase{"NothingCollected", 0, 0, 1, "000", "x 1", "000000"},
                      CounterCase{"OneDigit", 7, 0, 2, "007", "x 1", "000001"},  // 0.8
                      CounterCase{"FourDigits", 1234, 0, 10, "1234", "x 1", "000004"},
                      CounterCase{"TimesTwo", 42, 2, 10, "042", "x 2", "000008"},  // 0.8 per frame
                      CounterCase{"TimesFourForLong", 5, 4, 1000, "005", "x 4", "001600"}),
    dl::test::byWhat);

TEST_F(HudTest, OpensBehindTheMissionDialogWithTimeStopped) {
    engine.runFrames(3);
    EXPECT_EQ(dl::Time::timeScale(), 0.f);
    // The fixture builds the dialog hidden, so the overlay itself has opened it.
    EXPECT_TRUE(shown(hud->missionDia));
    EXPECT_TRUE(dl::Log::contains("Time Scale 0 for test"));
    EXPECT_EQ(hud->inGameDistance, 0.f);
    EXPECT_EQ(hud->continueCoins, 500.f);
    EXPECT_EQ(IngameUiControlQLMTOne::Static.get(), hud);
}

TEST_F(HudTest, DistanceCountsOnlyFramesAtTimeScaleOne) {
    startRunning();
    const float before = hud->inGameDistance;
    // The distance is not scaled with time: at half or double speed it does not grow at all, just
    // as when stopped. Only a scale of exactly 1 adds the 0.4 per frame, 4 in ten frames.
    for (float scale : {0.f, 0.5f, 2.f}) {
        dl::Time::setTimeScale(scale);
        engine.runFrames(10);
        EXPECT_EQ(hud->inGameDistance, before) << "time scale " << scale;
    }
    dl::Time::setTimeScale(1.f);
    engine.runFrames(10);
    EXPECT_NEAR(hud->inGameDistance, before + 4.f, 1e-4f);
}

TEST_F(HudTest, CountersStandStillWhileTheRunIsOver) {
    startRunning();
    engine.runFrames(5);
    hud->ContinueScreen();
    const float distance = hud->inGameDistance;
    // Changed after the run is over, so a label that was still being refreshed would read "099".
    hud->inGameCoinCount = 99;
    engine.runFrames(20);
    EXPECT_EQ(hud->inGameDistance, distance);
    EXPECT_EQ(textOf(hud->coinsCountText), "000");
}

TEST_F(HudTest, OpeningTheOverlayTakesTheMagnetOffEveryCoin) {
    coinControl::isONMagetPower = true;
    // Switching the overlay off and on repeats its activation, which is where the shared magnet
    // flag is cleared.
    hud->object().setActive(false);
    hud->object().setActive(true);
    EXPECT_FALSE(coinControl::isONMagetPower);
    EXPECT_FALSE(IngameUiControlQLMTOne::isGameEnd);
}

TEST_F(HudTest, ShowsTheSavedCoinTotalEveryFrame) {
    engine.runFrames(1);
    // Written between two frames, so the label can only follow if the total is read again instead
    // of being kept from the start. The continue screen is still hidden at this point.
    Prefs::setInt(PrefsKeys::kTotalCoins, 2750);
    engine.runFrames(1);
    EXPECT_EQ(textOf(hud->totalCoinsAtContinueScreen), "2750");
}

TEST_F(HudTest, BestDistanceBannerShowsTwoSecondsOfGameTimeAfterOpening) {
    Prefs::setFloat(PrefsKeys::kBestDistance, 1234.5f);
    // The five seconds that pass while time is stopped must not use up the two-second delay; it
    // runs out only in the 2.1 s after time restarts.
    engine.runSeconds(5.0);  // time scale 0: the banner waits
    EXPECT_EQ(textOf(hud->highestScoreText), "");
    hud->set_timeS1();
    engine.runSeconds(2.1);
    EXPECT_EQ(textOf(hud->highestScoreText), "1234");  // ties to even
}

// Mission banners: one per frame, in the fixed order of the kinds.
TEST_F(HudTest, CompletedMissionsAreAnnouncedOncePerFrameInTableOrder) {
    // A mission's count is what is left to do and its other key is the state: 1 means active, 2
    // announced. A mission is due when the state is 1 and the count is zero or less, so -3 counts
    // as done. Jump is saved first here, yet coins come first in the result.
    Prefs::setInt(PrefsKeys::kMissionJumpCount, 0);
    Prefs::setInt(PrefsKeys::kJumpCount, 1);
    Prefs::setInt(PrefsKeys::kMissionCoinsCount, -3);
    Prefs::setInt(PrefsKeys::kCollectCoins, 1);
    Prefs::setInt(PrefsKeys::kMissionDestroyPotsCount, 4);  // not done yet
    Prefs::setInt(PrefsKeys::kPots, 1);
    Prefs::setInt(PrefsKeys::kMissionDestroyBarrelCount, 0);  // done, already announced
    Prefs::setInt(PrefsKeys::kBarrel, 2);

    std::vector<std::string> seen;
    for (int frame = 0; frame < 4; ++frame) {
        // Emptying the label before each frame makes an entry in seen mean an announcement in that
        // very frame, not text left from the one before.
        hud->missionCompletedText->setText("");
        engine.runFrames(1);
        seen.push_back(hud->missionCompletedText->text());
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Collect Coins Completed", "Jump Completed", "", ""}));
    // An announcement moves the state from 1 to 2, which keeps it from being repeated; the
    // unfinished pots mission stays at 1.
    EXPECT_EQ(Prefs::getInt(PrefsKeys::kCollectCoins, 0), 2);
    EXPECT_EQ(Prefs::getInt(PrefsKeys::kJumpCount, 0), 2);
    EXPECT_EQ(Prefs::getInt(PrefsKeys::kPots, 0), 1);
    EXPECT_EQ(Prefs::getInt(PrefsKeys::kBarrel, 0), 2);
}

TEST_F(HudTest, TheMagnetTaskUsesItsOwnStateKey) {
    Prefs::setInt(PrefsKeys::kMissionMagnetPowerCount, 0);
    // The two keys differ by one letter, so they are easily swapped. With the upgrade level at 1
    // and the count at 0 nothing may be announced until the task's own key is set as well.
    Prefs::setInt(PrefsKeys::kMagnetPower, 1);  // the upgrade level, not the task
    engine.runFrames(1);
    EXPECT_EQ(textOf(hud->missionCompletedText), "");
    Prefs::setInt(PrefsKeys::kMagnerPower, 1);
    engine.runFrames(1);
    EXPECT_EQ(textOf(hud->missionCompletedText), "Collect Magnet Power Completed");
}

}  // namespace
}  // namespace run_ui_test
