/*
 * Takes a run to its end through the overlay's own buttons and checks what the end screen saves
 * and displays. endRun puts coins and distance on the overlay, is refused a continue and lands on
 * the end panel, whose activation banks the coins at once. Frames then carry currentState from
 * DistanceCount through coinCount and BestScoreCount to none while the labels count up. Saved
 * values have to be in Prefs before endRun, because the run is settled inside it.
 */
#include <string>

#include "RunUiFixture.h"
#include "persistence/PrefsKeys.h"
#include "tests/support/CaseNames.h"

namespace run_ui_test {
namespace {

using dl::Prefs;

// The end screen inside the overlay's end panel, built hidden as the run scene has it.
class EndScreen : public HudTest {
  protected:
    // The component goes onto a panel that is still hidden, so its activation waits for the end of
    // a run. The new-best image starts hidden and the buttons start visible, so a change in either
    // is the screen's doing.
    EndScreen() {
        screen = &hud->GameEndMenuParent->addComponent<GameEnd>();
        screen->finalScore = &label("FinalScore");
        screen->finalCoins = &label("FinalCoins");
        screen->bestScore = &label("BestScore");
        screen->newBestScore_Image = &object("NewBest", false);
        screen->buttonGroup = &object("Buttons");
    }

    // No frame runs between startRunning and ContinueScreen, so the distance stays exactly as
    // given; one running frame would add 0.4 and spoil the comparison with a saved best.
    void endRun(int coins, float distance) {
        startRunning();
        hud->inGameCoinCount = coins;
        hud->inGameDistance = distance;
        hud->ContinueScreen();
        // The refusal relies on the saved coins staying below the first continue price of 500; the
        // tests here save 100 at the most.
        hud->OnButtonClick("YesBtn");  // not enough coins
        hud->OnButtonClick("Okay");
    }
    // Gives up after 600 frames without failing by itself; a stuck count shows in the caller's
    // checks of the final texts.
    void countToTheEnd() {
        for (int f = 0; f < 600 && screen->currentState != GameEnd::endMenuStates::none; ++f)
            engine.runFrames(1);
    }

    GameEnd* screen = nullptr;
};

// The texts are rounded to whole numbers while bestAfter keeps the fraction: 0.4 reads "0" but is
// saved as 0.4.
struct SettleCase {
    const char* what;
    float savedBest;  // negative: never saved
    float distance;
    bool newBest;
    const char* scoreText;
    const char* bestText;
    float bestAfter;
};

class EndSettlement : public EndScreen, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(EndSettlement, RaisesTheBestDistanceOnlyWhenBeatenAndCountsToExactValues) {
    const SettleCase& c = GetParam();
    if (c.savedBest >= 0.f) Prefs::setFloat(PrefsKeys::kBestDistance, c.savedBest);
    endRun(37, c.distance);
    countToTheEnd();
    EXPECT_EQ(shown(screen->newBestScore_Image), c.newBest);
    EXPECT_EQ(textOf(screen->finalScore), c.scoreText);
    EXPECT_EQ(textOf(screen->finalCoins), "37");
    EXPECT_EQ(textOf(screen->bestScore), c.bestText);
    EXPECT_EQ(Prefs::getFloat(PrefsKeys::kBestDistance, 0.f), c.bestAfter);
    EXPECT_TRUE(shown(screen->buttonGroup));
}

// A best has to be beaten, not met: 500 against 500 raises no image. A key never saved and a saved
// 0 are separate starts, and both count as beaten.
INSTANTIATE_TEST_SUITE_P(
    Table, EndSettlement,
    ::testing::Values(
        SettleCase{"FirstRunEver", -1.f, 0.4f, true, "0", "0", 0.4f},
        SettleCase{"BeatsTheBest", 100.f, 123.4f, true, "123", "123", 123.4f},
        SettleCase{"EqualIsNoBest", 500.f, 500.f, false, "500", "500", 500.f},
        SettleCase{"ShortOfTheBest", 2000.6f, 1500.2f, false, "1500", "2001", 2000.6f},
        SettleCase{"BeatsABestOfZero", 0.f, 12345.5f, true, "12346", "12346", 12345.5f}),
    dl::test::byWhat);

TEST_F(EndScreen, BanksTheRunsCoinsOnceAtActivationBeforeAnyCounting) {
    Prefs::setInt(PrefsKeys::kTotalCoins, 100);
    endRun(37, 250.f);
    // No frame has run since endRun, so 100 + 37 = 137 comes from the activation itself.
    EXPECT_EQ(Prefs::getInt(PrefsKeys::kTotalCoins, 0), 137);
    EXPECT_EQ(textOf(screen->finalCoins), "0");
    EXPECT_EQ(textOf(screen->finalScore), "0");
    EXPECT_FALSE(shown(screen->buttonGroup));

    hud->GameEnd();  // the "finish" state keeps asking for the end screen
    // Switching the panel off and on activates the screen a second time; banking again would give
    // 174.
    hud->GameEndMenuParent->setActive(false);
    hud->GameEndMenuParent->setActive(true);
    countToTheEnd();
    dl::SceneObject::destroy(&hud->object());  // leaving the scene
    engine.runFrames(1);
    EXPECT_EQ(Prefs::getInt(PrefsKeys::kTotalCoins, 0), 137);
}

TEST_F(EndScreen, CountsTheScoreFirstThenTheCoinsThenTheBest) {
    Prefs::setFloat(PrefsKeys::kBestDistance, 5000.f);
    endRun(80, 1000.f);
    int frames = 0;
    while (screen->currentState == GameEnd::endMenuStates::DistanceCount) {
        engine.runFrames(1);
        ++frames;
        EXPECT_EQ(textOf(screen->finalCoins), "0");
    }
    EXPECT_EQ(textOf(screen->finalScore), "1000");
    // The gap shrinks to 0.8 of itself per frame: 1000, 800, 640, and about 0.99 after 31 frames.
    // After 25 frames about 3.8 would be left, after 40 about 0.13.
    EXPECT_GT(frames, 25);  // a fifth of the gap per frame: about 31 frames for 1000
    EXPECT_LT(frames, 40);
    EXPECT_EQ(screen->currentState, GameEnd::endMenuStates::coinCount);
    countToTheEnd();
    EXPECT_EQ(textOf(screen->finalCoins), "80");
    EXPECT_EQ(textOf(screen->bestScore), "5000");
}

TEST_F(EndScreen, ARunWithoutCoinsPassesTheCoinCountAtOnce) {
    endRun(0, 100.f);
    while (screen->currentState == GameEnd::endMenuStates::DistanceCount) engine.runFrames(1);
    // With nothing to count, the coin state lasts a single frame.
    engine.runFrames(1);
    EXPECT_EQ(screen->currentState, GameEnd::endMenuStates::BestScoreCount);
    EXPECT_EQ(textOf(screen->finalCoins), "0");
}

TEST_F(EndScreen, AsksForAnAdOneAndAHalfSecondsAfterTheButtons) {
    struct Listener : dl::Behaviour {
        int ads = 0, uploads = 0;
        void ad(const void*, const dl::EventArgs&) { ++ads; }
        void upload(const void*, const dl::EventArgs&) { ++uploads; }
    };
    auto& l = object("Listener").addComponent<Listener>();
    // Registration has to come before endRun, since the upload event is raised inside that call.
    // Both events are static; the fixture clears them after the test.
    GameEnd::showAds.add(&l, &Listener::ad);
    GameEnd::silentScoreUpload.add(&l, &Listener::upload);
    dl::Platform::setActsAsAndroid(true);

    endRun(3, 20.f);
    EXPECT_EQ(l.uploads, 1);
    countToTheEnd();
    // The delay runs from the appearance of the buttons, which is where countToTheEnd stops: 1.3 s
    // is too early, 0.2 s more reaches 1.5 s.
    engine.runSeconds(1.3);
    EXPECT_FALSE(dl::Log::contains("SBB DF"));
    engine.runSeconds(0.2);
    EXPECT_TRUE(dl::Log::contains("SBB DF"));
    EXPECT_EQ(l.ads, 1);
    EXPECT_TRUE(GameEnd::IsFbshoww) << "the next end screen asks the other network";
}

TEST_F(EndScreen, StopsTheCountingSoundWhenTheButtonsAppear) {
    dl::SceneObject& holder = object("Sound");
    auto& sound = holder.addComponent<SoundController>();
    sound.coinsCount = &holder.addComponent<dl::AudioSource>();
    endRun(5, 30.f);
    countToTheEnd();
    EXPECT_FALSE(sound.coinsCount->enabled());
}

TEST_F(EndScreen, RemovesTheTrackObjectsASecondLater) {
    // The reference reads as false once its object is destroyed; it is looked at after 0.9 s and
    // again after 1.1 s.
    dl::ObjectRef prop = &object("Barrier");
    prop->setTag("Destroy");
    endRun(1, 10.f);
    engine.runSeconds(0.9);
    EXPECT_TRUE(prop);
    engine.runSeconds(0.2);
    EXPECT_FALSE(prop);
}

// Only the end screen banks a run's coins: a run left from the pause menu forfeits them.
TEST_F(HudTest, ARunLeftMidwayForfeitsItsCoins) {
    Prefs::setInt(PrefsKeys::kTotalCoins, 10);
    startRunning();
    hud->inGameCoinCount = 25;
    hud->OnButtonClick("Pause");
    hud->OnButtonClick("Restart");
    // Tearing the overlay down must not bank the coins either: the total stays 10 instead of
    // becoming 35.
    dl::SceneObject::destroy(&hud->object());
    engine.runFrames(1);
    EXPECT_EQ(Prefs::getInt(PrefsKeys::kTotalCoins, 0), 10);
}

}  // namespace
}  // namespace run_ui_test
