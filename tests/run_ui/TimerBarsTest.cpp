/*
 * Checks how long power-ups last, as shown by the bars that drain while a flag on the runner is
 * set. A bar loses 1 / (500 x factor) of its length per frame, the factor coming from the saved
 * upgrade; at the end the runner clears the flag and refills the bar. Only one bar drains at a
 * time. These tests leave time stopped as the overlay opens with it, so the lengths are counted in
 * frames and not in game time.
 */
#include <string_view>

#include "RunUiFixture.h"
#include "engine/ui/Image.h"
#include "persistence/PrefsKeys.h"
#include "player/PlayerController_QLMTone.h"
#include "run_ui/ProgressBarQLMTone.h"
#include "tests/support/CaseNames.h"

namespace run_ui_test {
namespace {

using dl::Prefs;

// The timer bars on the overlay, wired to a runner that stays switched off (only its
// power-up flags and end operations take part).
class TimerBars : public HudTest {
  protected:
    TimerBars() {
        bars = &hud->object().addComponent<ProgressBarQLMTone>();
        bars->magnetProgressBar = &object("MagnetBar").addComponent<dl::Image>();
        bars->multiplierProgressBar = &object("MultiplierBar").addComponent<dl::Image>();
        bars->flyModeProgressBar = &object("FlyBar").addComponent<dl::Image>();
        bars->jumpModeProgressbar = &object("JumpBar").addComponent<dl::Image>();
        // Added to an inactive object, so its own frame step stays out of the count and a flag
        // changes only through the test or the bar running out.
        runner = &object("Runner", false).addComponent<PlayerController_QLMTone>();
    }
    void start() {
        // The first frame comes before the runner is assigned, and saved factors have to be in
        // place before this call.
        engine.runFrames(1);
        bars->playerScript = runner;
    }
    // Frames until the flag is cleared by the runner's end operation (or the limit).
    int framesUntilCleared(bool PlayerController_QLMTone::*flag, int limit = 20000) {
        for (int f = 1; f <= limit; ++f) {
            engine.runFrames(1);
            if (!(runner->*flag)) return f;
        }
        return -1;
    }

    ProgressBarQLMTone* bars = nullptr;
    PlayerController_QLMTone* runner = nullptr;
};

struct BarCase {
    const char* what;
    std::string_view factorKey;
    int factor;  // 0 leaves the key unsaved
    bool PlayerController_QLMTone::*flag;
    int frames;
};

class TimerBarLength : public TimerBars, public ::testing::WithParamInterface<BarCase> {};

TEST_P(TimerBarLength, APowerUpLastsFactorTimesFiveHundredFrames) {
    const BarCase& c = GetParam();
    if (c.factor) Prefs::setInt(c.factorKey, c.factor);
    start();
    // Set after start, so the first frame counted is also the first one that drains.
    runner->*c.flag = true;
    EXPECT_EQ(framesUntilCleared(c.flag), c.frames);
}

// An unsaved factor works as 1 and gives 500 frames; a factor of 3 drains 1/1500 per frame and
// gives 1500.
INSTANTIATE_TEST_SUITE_P(
    Table, TimerBarLength,
    ::testing::Values(BarCase{"MagnetNeverUpgraded", PrefsKeys::kMagnetCountIngame, 0,
                              &PlayerController_QLMTone::isMagnetIndicator, 500},
                      BarCase{"MagnetTimesThree", PrefsKeys::kMagnetCountIngame, 3,
                              &PlayerController_QLMTone::isMagnetIndicator, 1500},
                      BarCase{"MultiplierTimesFour", PrefsKeys::kMultiplierCountIngame, 4,
                              &PlayerController_QLMTone::isMultiplierIndicator, 2000},
                      BarCase{"JetPackTimesTwo", PrefsKeys::kFlyPowerIngame, 2,
                              &PlayerController_QLMTone::isFlyModeIndicator, 1000},
                      BarCase{"JumpShoesTimesEight", PrefsKeys::kJumpPowerIngame, 8,
                              &PlayerController_QLMTone::isJumpModeIndicator, 4000}),
    dl::test::byWhat);

TEST_F(TimerBars, OnlyTheFirstRunningPowerUpDrains) {
    Prefs::setInt(PrefsKeys::kMultiplierCountIngame, 4);
    start();
    runner->isMagnetIndicator = true;
    runner->isMultiplierIndicator = true;
    // One frame short of the magnet's 500, so 1/500 of its bar is left, while the multiplier, set
    // at the same time, has not begun to drain.
    engine.runFrames(499);
    EXPECT_EQ(bars->multiplierProgressBar->fillAmount(), 1.f);
    EXPECT_NEAR(bars->magnetProgressBar->fillAmount(), 1.f / 500.f, 1e-5f);
    // The magnet's last frame still takes nothing from the multiplier; its draining begins in the
    // frame after, with 1/2000 for the factor 4.
    EXPECT_EQ(framesUntilCleared(&PlayerController_QLMTone::isMagnetIndicator), 1);
    EXPECT_EQ(bars->magnetProgressBar->fillAmount(), 1.f);  // refilled by the runner
    EXPECT_EQ(bars->multiplierProgressBar->fillAmount(), 1.f);
    engine.runFrames(1);
    EXPECT_NEAR(bars->multiplierProgressBar->fillAmount(), 1.f - 1.f / 2000.f, 1e-6f);
    EXPECT_TRUE(runner->isMultiplierIndicator);
}

TEST_F(TimerBars, KeepDrainingWhileThePauseMenuIsUp) {
    start();
    runner->isJumpModeIndicator = true;
    hud->OnButtonClick("Pause");
    // Asserted first because the count below is meant to prove that the stopped clock does not
    // hold the bars back.
    ASSERT_EQ(dl::Time::timeScale(), 0.f);
    EXPECT_EQ(framesUntilCleared(&PlayerController_QLMTone::isJumpModeIndicator), 500);
}

TEST_F(TimerBars, NothingRunningNothingDrains) {
    start();
    // More than the 500 frames of a power-up without upgrades, so a bar draining by mistake would
    // have had time to run out.
    engine.runFrames(600);
    for (auto* bar : {bars->magnetProgressBar.get(), bars->multiplierProgressBar.get(),
                      bars->flyModeProgressBar.get(), bars->jumpModeProgressbar.get()})
        EXPECT_EQ(bar->fillAmount(), 1.f);
}

TEST_F(TimerBars, AMultiplierEndingReturnsToTheUpgradedBase) {
    Prefs::setInt(PrefsKeys::kMultiplierCountIngame, 2);
    start();
    // Stands for a multiplier raised during the run. When the power-up ends after 2 x 500 frames,
    // the value must fall back to the saved 2, neither staying at 8 nor dropping to 1.
    hud->multiplierValue = 8;
    runner->isMultiplierIndicator = true;
    EXPECT_EQ(framesUntilCleared(&PlayerController_QLMTone::isMultiplierIndicator), 1000);
    EXPECT_EQ(hud->multiplierValue, 2);
}

}  // namespace
}  // namespace run_ui_test
