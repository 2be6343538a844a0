/*
 * Drives the run overlay through simulated frames and checks the paid continue offer, pausing and
 * the back key, the end screen, overlay events, button sounds and the run report. A test starts a
 * run, sends button names to OnButtonClick or taps Escape, then reads back panel visibility, time
 * scale, log lines and the screen name. Offer tests share a fixture whose animator plays a
 * one-second box, and that box is the offer's clock: once it comes to rest, an unpaid offer turns
 * into the end screen. Saved coins live in Prefs and are set before the crash that opens the
 * offer.
 */
#include <memory>
#include <string>
#include <vector>

#include "RunUiFixture.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "persistence/PrefsKeys.h"
#include "player/PlayerController_QLMTone.h"
#include "run_ui/RunReportSection.h"
#include "track/curverSetter.h"

namespace run_ui_test {
namespace {

using dl::Prefs;

// The waits below are multiples of this: half of it lands while the box is still moving, and one
// and a half lands past its end.
constexpr float kBoxSeconds = 1.f;  // how long this fixture's continue box stays up

// Starts from an empty object, so a run that contributes no members prints as "{}" and not as
// null.
dl::ReportJson runReport() {
    dl::ReportJson report = dl::ReportJson::object();
    runReportMembers(report);
    return report;
}

// The overlay animator as the scene needs it: the continue box moves in on
// "CountinueBoXMoving" and ends in "Base Layer.finish", where it rests until the next offer.
std::shared_ptr<const dl::AnimatorController> overlayAnimator() {
    auto c = std::make_shared<dl::AnimatorController>();
    c->addTrigger("CountinueBoXMoving");
    int idle = c->addState(0, "Idle");
    int box = c->addState(0, "ContinueBox",
                          std::make_shared<dl::AnimationClip>("box", kBoxSeconds, false));
    // hud->finish holds the hash of this state on layer 0, so renaming the state or moving it to
    // another layer breaks the match that ends an offer.
    int finish = c->addState(0, "finish");
    c->addTransition(0, idle, box).when("CountinueBoXMoving");
    // No trigger is needed here: the box moves on by itself after about kBoxSeconds, which is what
    // makes an unanswered offer run out.
    c->addTransition(0, box, finish).exitTime(1.f);
    // From the second offer on, the animator starts in finish and not in Idle. Without this
    // transition the trigger would have no way back to the box.
    c->addTransition(0, finish, box).when("CountinueBoXMoving");
    return c;
}

// Gives the hud its overlay animator before a run starts, so offers made through this fixture can
// expire.
class ContinueOffer : public HudTest {
  protected:
    ContinueOffer() {
        hud->InGameAnimator =
            &object("OverlayAnimator").addComponent<dl::Animator>(overlayAnimator());
    }

    // The extra frame lets the animator and the hud take in the offer before the test looks at it
    // or answers it.
    void crash() {
        hud->ContinueScreen();
        engine.runFrames(1);
    }
    void click(const std::string& button) {
        hud->OnButtonClick(button);
        engine.runFrames(1);
    }
};

TEST_F(ContinueOffer, PriceGrowsByFiveHundredWithEachOfferOfTheRun) {
    startRunning();
    // The three offers cost 500 + 1000 + 1500 = 3000, so each YesBtn is affordable and the run
    // goes on to the next crash.
    Prefs::setInt(PrefsKeys::kTotalCoins, 10000);
    std::vector<std::string> labels;
    std::vector<float> prices;
    for (int offer = 0; offer < 3; ++offer) {
        crash();
        labels.push_back(textOf(hud->cointinueCost));
        prices.push_back(hud->continueCoins);
        click("YesBtn");
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"500", "1000", "1500"}));
    EXPECT_EQ(prices, (std::vector<float>{500.f, 1000.f, 1500.f}));
    // The last price stays readable after its offer has been accepted.
    EXPECT_EQ(hud->lastOfferedPrice(), 1500.f);
}

// No frame runs between the two calls, as when two obstacles are hit at once. The counter still
// reaches 2 while the label stays at 500, so the price can't be worked out as the counter times
// 500.
TEST_F(ContinueOffer, ASecondFatalContactOfTheSameCrashDoesNotRaiseThePrice) {
    startRunning();
    hud->ContinueScreen();
    hud->ContinueScreen();
    EXPECT_EQ(textOf(hud->cointinueCost), "500");
    EXPECT_EQ(hud->countinueCount, 2);
}

struct PayCase {
    int savedCoins;
    bool continues;
};

class ContinuePayment : public ContinueOffer, public ::testing::WithParamInterface<PayCase> {};

// The first offer of a run costs 500, so the saved coins alone decide the branch. Either answer
// closes the offer; a refusal sets isGameEnd and shows the coins panel in its place.
TEST_P(ContinuePayment, YesContinuesWhenTheWalletHoldsAtLeastThePrice) {
    startRunning();
    Prefs::setInt(PrefsKeys::kTotalCoins, GetParam().savedCoins);
    crash();
    EXPECT_EQ(runScreenName(), "continue");
    click("YesBtn");
    if (GetParam().continues) {
        EXPECT_FALSE(IngameUiControlQLMTOne::isGameEnd);
        EXPECT_TRUE(shown(hud->HUD));
        EXPECT_FALSE(shown(hud->continueScreen));
        EXPECT_TRUE(dl::Log::contains("Call Respwan method from Player Controller"));
        EXPECT_EQ(runScreenName(), "running");
    } else {
        EXPECT_TRUE(IngameUiControlQLMTOne::isGameEnd);
        EXPECT_TRUE(shown(hud->unSufficentCoins));
        EXPECT_FALSE(shown(hud->continueScreen));
        EXPECT_FALSE(dl::Log::contains("Call Respwan"));
        EXPECT_EQ(runScreenName(), "not-enough-coins");
        EXPECT_EQ(hud->continueCoins, 500.f);  // the price stays as offered
    }
}

// 499 and 500 sit on either side of the price, which pins the comparison as "at least" and not
// "more than".
INSTANTIATE_TEST_SUITE_P(Table, ContinuePayment,
                         ::testing::Values(PayCase{0, false}, PayCase{499, false},
                                           PayCase{500, true}, PayCase{501, true}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, hence a
                             // form like Saved499Coins.
                             return "Saved" + std::to_string(info.param.savedCoins) + "Coins";
                         });

TEST_F(ContinueOffer, NotEnoughCoinsThenOkayOpensTheEndScreen) {
    startRunning();
    crash();
    click("YesBtn");
    click("Okay");
    EXPECT_FALSE(shown(hud->unSufficentCoins));
    EXPECT_TRUE(shown(hud->GameEndMenuParent));
    EXPECT_FALSE(shown(hud->HUD));
    EXPECT_EQ(runScreenName(), "end");
}

TEST_F(ContinueOffer, AnUnansweredOfferEndsTheRunWhenTheBoxReachesFinish) {
    startRunning();
    crash();
    engine.runSeconds(kBoxSeconds * 0.5);
    EXPECT_FALSE(shown(hud->GameEndMenuParent));
    EXPECT_TRUE(shown(hud->continueScreen));
    engine.runSeconds(kBoxSeconds);
    EXPECT_TRUE(shown(hud->GameEndMenuParent));
    EXPECT_FALSE(shown(hud->continueScreen));
    EXPECT_FALSE(shown(hud->HUD));
}

// A refused payment doesn't stop the box. It reaches finish while the panel is still up, and the
// end screen opens without closing that panel.
TEST_F(ContinueOffer, FinishAlsoOpensTheEndScreenBehindTheNotEnoughCoinsPanel) {
    startRunning();
    crash();
    click("YesBtn");
    engine.runSeconds(kBoxSeconds * 1.5);
    EXPECT_TRUE(shown(hud->GameEndMenuParent));
    EXPECT_TRUE(shown(hud->unSufficentCoins));
}

TEST_F(ContinueOffer, ALaterOfferRunsItsFullTimeThoughTheBoxStillRestsInFinish) {
    startRunning();
    Prefs::setInt(PrefsKeys::kTotalCoins, 5000);
    crash();
    click("YesBtn");  // paid while the box was still moving
    engine.runSeconds(kBoxSeconds * 2);
    // Both conditions must hold before the second crash: the animator rests in finish, and the
    // paid offer hasn't ended the run. Otherwise the rest of the test would prove nothing.
    ASSERT_EQ(hud->InGameAnimator->currentStateHash(0), hud->finish);
    ASSERT_FALSE(shown(hud->GameEndMenuParent));

    // At this moment the animator still reports finish from the first offer, which must not count
    // as the end of the new one.
    crash();
    engine.runSeconds(kBoxSeconds * 0.5);
    EXPECT_FALSE(shown(hud->GameEndMenuParent)) << "the second offer must not expire at once";
    EXPECT_EQ(textOf(hud->cointinueCost), "1000");
    engine.runSeconds(kBoxSeconds);
    EXPECT_TRUE(shown(hud->GameEndMenuParent));
}

TEST_F(ContinueOffer, ContinuePriceIsReportedOnlyOnceOffered) {
    startRunning();
    EXPECT_EQ(hud->lastOfferedPrice(), 0.f);
    crash();
    EXPECT_EQ(hud->lastOfferedPrice(), 500.f);
    const dl::ReportJson run = runReport();
    EXPECT_EQ(run["screen"], "continue");
    EXPECT_EQ(dl::printReport(run["continue_price"]), "500");
}

TEST_F(HudTest, ReportCarriesTheRunCounters) {
    startRunning();
    // No frame runs after these are set, so the hud can't advance the distance before the report
    // is read.
    hud->inGameCoinCount = 12;
    hud->multiplierValue = 2;
    hud->inGameDistance = 40.5f;
    // Comparing the printed text also fixes the member order and the number format: 40.5 keeps its
    // fraction, while a price of 0 prints without one.
    EXPECT_EQ(dl::printReport(runReport()),
              "{\"run\": {\"distance\": 40.5, \"multiplier\": 2, \"coins\": 12}, "
              "\"screen\": \"running\", \"continue_price\": 0}");
}

TEST_F(RunUiTest, NoOverlayNoRunReport) {
    EXPECT_EQ(dl::printReport(runReport()), "{}");
}

// Pause, resume and the back key.
TEST_F(HudTest, EscapeResumesAtTimeScaleZeroAndPausesWhileRunning) {
    engine.runFrames(1);
    EXPECT_EQ(runScreenName(), "start");
    tap(dl::Key::Escape);  // behind the mission dialog: acts as Resume
    EXPECT_EQ(dl::Time::timeScale(), 1.f);
    EXPECT_TRUE(dl::Log::contains("BBB BResume"));
    EXPECT_EQ(runScreenName(), "running");

    // The time scale is 1 now, so the same key takes the pause branch.
    tap(dl::Key::Escape);
    EXPECT_EQ(dl::Time::timeScale(), 0.f);
    EXPECT_TRUE(shown(hud->ResumeMenuParent));
    EXPECT_FALSE(shown(hud->HUD));
    EXPECT_TRUE(dl::Log::contains("SBB DP"));
    EXPECT_TRUE(dl::Log::contains("Escaped pressed "));
    EXPECT_EQ(runScreenName(), "paused");
    const float distance = hud->inGameDistance;
    // Frames go on at time scale 0, yet the distance must not grow.
    engine.runFrames(30);
    EXPECT_EQ(hud->inGameDistance, distance);

    tap(dl::Key::Escape);
    EXPECT_EQ(dl::Time::timeScale(), 1.f);
    EXPECT_FALSE(shown(hud->ResumeMenuParent));
    EXPECT_TRUE(shown(hud->HUD));
}

TEST_F(HudTest, EscapeLeavesTheOfferAndTheEndScreenAlone) {
    startRunning();
    hud->ContinueScreen();
    tap(dl::Key::Escape);
    EXPECT_EQ(dl::Time::timeScale(), 1.f);
    EXPECT_FALSE(shown(hud->ResumeMenuParent));
    hud->GameEnd();
    tap(dl::Key::Escape);
    EXPECT_FALSE(shown(hud->HUD));
    EXPECT_FALSE(shown(hud->ResumeMenuParent));
}

TEST_F(HudTest, PauseAndResumeSwitchTheWorldBend) {
    // The hud finds the bend component by itself, so the tagged object has to be complete before
    // the run starts.
    dl::SceneObject& controller = object("GameController");
    controller.setTag("GameController");
    auto& bend = controller.addComponent<curverSetter>();
    startRunning();
    ASSERT_EQ(hud->worldCruveScript.get(), &bend);
    hud->OnButtonClick("Pause");
    EXPECT_FALSE(bend.enabled());
    hud->OnButtonClick("Resume");
    EXPECT_TRUE(bend.enabled());
    hud->ContinueScreen();
    EXPECT_FALSE(bend.enabled());
}

TEST_F(HudTest, RestartShrinksTheEndScreenAndShowsTheLoadingPanel) {
    startRunning();
    hud->GameEnd();
    // Zero is set first so that the 1 expected below can only come from Restart.
    dl::Time::setTimeScale(0.f);
    hud->OnButtonClick("Restart");
    EXPECT_EQ(dl::Time::timeScale(), 1.f);
    EXPECT_EQ(hud->GameEndMenuParent->transform().localScale(), dl::Vec3(0.f));
    EXPECT_TRUE(shown(hud->loadingParent));
    EXPECT_FALSE(shown(hud->continueScreen));
}

// Unlike Restart, Home leaves the time scale at the 0 that Pause set.
TEST_F(HudTest, HomeAsksForTheMenuAndLeavesTheTimeScale) {
    startRunning();
    hud->OnButtonClick("Pause");
    hud->OnButtonClick("Home");
    EXPECT_TRUE(dl::Log::contains("BBB BM"));
    EXPECT_FALSE(shown(hud->ResumeMenuParent));
    EXPECT_EQ(dl::Time::timeScale(), 0.f);
}

// Names are matched exactly: an empty name, the wrong case or a trailing space leaves the run as
// it was.
TEST_F(HudTest, UnknownButtonsDoNothing) {
    startRunning();
    for (const char* name : {"", "yesbtn", "PAUSE", "Pause "}) hud->OnButtonClick(name);
    EXPECT_EQ(dl::Time::timeScale(), 1.f);
    EXPECT_TRUE(shown(hud->HUD));
}

// Unequal click counts, one against two, would reveal an event raised by the other button.
TEST_F(HudTest, OverlayEventsAreRaisedOnlyForTheirButtons) {
    struct Listener : dl::Behaviour {
        int boards = 0, shares = 0;
        void board(const void*, const dl::EventArgs&) { ++boards; }
        void share(const void*, const dl::EventArgs&) { ++shares; }
    };
    auto& l = object("Listener").addComponent<Listener>();
    IngameUiControlQLMTOne::showLeaderBoard.add(&l, &Listener::board);
    IngameUiControlQLMTOne::faceBookShare.add(&l, &Listener::share);
    startRunning();
    hud->OnButtonClick("LeaderBoard");
    hud->OnButtonClick("FbShare");
    hud->OnButtonClick("FbShare");
    EXPECT_EQ(l.boards, 1);
    EXPECT_EQ(l.shares, 2);
}

}  // namespace
}  // namespace run_ui_test

namespace run_ui_test {
namespace {

// The wallet goes 1500 - 500 = 1000, then 1000 - 1000 = 0, so the second offer is paid with
// exactly its price.
TEST_F(ContinueOffer, TheRunnerPaysExactlyThePriceOnYes) {
    dl::SceneObject& runnerObject = object("Runner");
    runnerObject.setTag("Player");
    auto& runner = runnerObject.addComponent<PlayerController_QLMTone>();
    startRunning();
    Prefs::setInt(PrefsKeys::kTotalCoins, 1500);
    crash();
    click("YesBtn");
    EXPECT_EQ(Prefs::getInt(PrefsKeys::kTotalCoins, 0), 1000);
    crash();
    click("YesBtn");
    EXPECT_EQ(Prefs::getInt(PrefsKeys::kTotalCoins, 0), 0);
    // Longer than the box's one second, so a paid offer that still expired would show up here.
    engine.runSeconds(1.1);
    EXPECT_EQ(runner.CurrentState, PlayerStates::PlayerAlive);
    EXPECT_FALSE(IngameUiControlQLMTOne::isGameEnd);
}

}  // namespace
}  // namespace run_ui_test

namespace run_ui_test {
namespace {

struct ClickCase {
    const char* button;
    bool clicks;
};

class ButtonSounds : public HudTest, public ::testing::WithParamInterface<ClickCase> {
  protected:
    // Clips and ClipsName are parallel lists, so "Click" names the clip in the same slot. The clip
    // lasts a second, so the source is still playing when the test checks it.
    ButtonSounds() {
        dl::SceneObject& holder = object("Sound");
        auto& sound = holder.addComponent<SoundController>();
        first = &holder.addComponent<dl::AudioSource>();
        sound.audioSources = {first, &holder.addComponent<dl::AudioSource>()};
        sound.Clips = {dl::AudioClip::silence("Click", 1.f)};
        sound.ClipsName = {"Click"};
    }
    dl::AudioSource* first = nullptr;
};

// The check follows the click without a frame in between, so the sound has to start inside
// OnButtonClick.
TEST_P(ButtonSounds, OnlyTheMarkedButtonsClick) {
    startRunning();
    hud->OnButtonClick(GetParam().button);
    EXPECT_EQ(first->isPlaying(), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Table, ButtonSounds,
                         ::testing::Values(ClickCase{"Pause", true}, ClickCase{"Resume", true},
                                           ClickCase{"Home", true}, ClickCase{"Restart", true},
                                           ClickCase{"FbLike", true}, ClickCase{"YesBtn", false},
                                           ClickCase{"Okay", false},
                                           ClickCase{"LeaderBoard", false},
                                           ClickCase{"FbShare", false}),
                         [](const auto& info) { return std::string(info.param.button); });

}  // namespace
}  // namespace run_ui_test
