#include "RunSceneFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSubsystem.h"
#include "engine/input/Key.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Selectable.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSubsystem.h"
#include "persistence/PrefsKeys.h"
#include "player/PlayerController_QLMTone.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "scenes/run/OverlayAnimations.h"
#include "track/GameControllerQLMTONE.h"
#include "track/RandomPowerUpSelect.h"

namespace {

class OverlayFlow : public RunSceneFixture {
  protected:
    bool shown(const dl::ObjectRef& panel) const { return panel && panel->activeInHierarchy(); }
    // A finger down and up on a screen point.
    void tap(dl::Vec2 at) {
        using T = dl::InputEventType;
        runtime_->input().push(dl::InputEvent::pointer(T::PointerDown, at));
        runFrames(1);
        runtime_->input().push(dl::InputEvent::pointer(T::PointerUp, at));
        runFrames(1);
    }
    static dl::Vec2 middleOf(const dl::SceneObject& o) {
        return o.getComponent<dl::RectLayout>()->screenRect().center();
    }
};

constexpr double kOffer = dl::RunOverlayAnimator::kContinueSeconds;

}  // namespace

TEST_F(OverlayFlow, TheBackKeyAtTheStartDialogStartsTheRunAndClosesIt) {
    open("gamePlay");
    ASSERT_TRUE(shown(hud().missionDia));
    pressKey(static_cast<int>(dl::Key::Escape));
    runFrames(2);
    EXPECT_EQ(dl::Time::timeScale(), 1.f);
    EXPECT_FALSE(shown(hud().missionDia));
    EXPECT_FALSE(shown(hud().ResumeMenuParent));
}

TEST_F(OverlayFlow, AnUnansweredContinueOfferEndsTheRunAfterItsTime) {
    open("gamePlay");
    tapStart();
    runSeconds(0.5);
    hud().ContinueScreen();
    runSeconds(kOffer - 0.5);
    EXPECT_TRUE(shown(hud().continueScreen));
    EXPECT_FALSE(shown(hud().GameEndMenuParent));
    runSeconds(1.0);
    EXPECT_TRUE(shown(hud().GameEndMenuParent));
}

// A continue offer that has just opened, after half a second of running.
class ContinueOffer : public OverlayFlow {
  protected:
    void SetUp() override {
        open("gamePlay");
        tapStart();
        runSeconds(0.5);
        hud().ContinueScreen();
    }
    bool declined() const {
        return shown(hud().GameEndMenuParent) && !shown(hud().continueScreen);
    }
    float timerFill() const {
        return hud().continueScreen->transform().find("Box/Timer/Fill")->localScale().x;
    }
};

// The dim backdrop beside the card declines only a deliberate tap: not the swipe of a player
// still dodging, and nothing in the first moment of the offer.
TEST_F(ContinueOffer, TheBackdropDeclinesOnlyATapOnceTheOfferHasBeenUp) {
    struct Case {
        const char* what;
        double after;  // seconds since the offer opened
        bool swipe;
        bool declines;
    };
    for (const Case c : {Case{"an early swipe", 0.15, true, false},
                         Case{"an early tap", 0.15, false, false},
                         Case{"a later swipe", 1.5, true, false},
                         Case{"a later tap", 1.5, false, true}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        runSeconds(c.after);
        const dl::Vec2 at{60.f, 60.f};  // the backdrop, low on the left
        if (c.swipe)
            swipe(at, at + dl::Vec2{200.f, 0.f});
        else
            tap(at);
        runFrames(2);
        EXPECT_EQ(declined(), c.declines);
    }
}

TEST_F(ContinueOffer, NoThanksDeclinesItAtOnce) {
    runFrames(2);
    ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("NoThanks"));
    runFrames(2);
    EXPECT_TRUE(declined());
}

// Away from the app, the offer's timer holds; back, it runs on for the time it had left.
TEST_F(ContinueOffer, ItsClockHoldsWhileTheAppIsInTheBackground) {
    runSeconds(1.0);
    const float before = timerFill();
    runtime_->engine().applicationPause(true);
    runSeconds(2.0 * kOffer);
    EXPECT_FALSE(declined()) << "the offer ran out in the background";
    EXPECT_FLOAT_EQ(timerFill(), before);
    runtime_->engine().applicationPause(false);
    runSeconds(kOffer - 1.5);
    EXPECT_FALSE(declined());
    runSeconds(1.0);
    EXPECT_TRUE(declined());
}

TEST_F(ContinueOffer, ATapOnItsCardBesideItsButtonDoesNothing) {
    runSeconds(1.5);
    dl::Transform* box = hud().continueScreen->transform().find("Box");
    ASSERT_NE(box, nullptr);
    const dl::Rect card = box->object().getComponent<dl::RectLayout>()->screenRect();
    tap({card.min.x + 20.f, card.max.y - 20.f});  // the card's top left corner
    runFrames(2);
    EXPECT_TRUE(shown(hud().continueScreen));
    EXPECT_FALSE(shown(hud().GameEndMenuParent));
}

TEST_F(OverlayFlow, TheEndScreensButtonsTakeATapAsSoonAsTheyAreDrawn) {
    open("gamePlay");
    tapStart();
    runSeconds(0.5);
    hud().ContinueScreen();
    hud().GameEnd();
    dl::Selectable* again = nullptr;
    for (int i = 0; i < 300 && !again; ++i) {
        runFrames(1);
        again = dl::UiSubsystem::findActiveControl("Restart");
    }
    ASSERT_NE(again, nullptr);
    tap(middleOf(again->object()));
    EXPECT_TRUE(shown(hud().loadingParent)) << "RUN AGAIN took the first tap";
}

TEST_F(OverlayFlow, ASecondOfferGetsItsFullTime) {
    open("gamePlay");
    dl::Prefs::setInt(PrefsKeys::kTotalCoins, 5000);
    tapStart();
    runSeconds(0.5);
    hud().ContinueScreen();
    runSeconds(2.0);
    ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("YesBtn"));
    runSeconds(2.0);
    EXPECT_FALSE(IngameUiControlQLMTOne::isGameEnd);
    hud().ContinueScreen();  // the next crash
    EXPECT_EQ(hud().continueCoins, 1000.f);
    runSeconds(kOffer - 0.5);
    EXPECT_FALSE(shown(hud().GameEndMenuParent));
    runSeconds(1.0);
    EXPECT_TRUE(shown(hud().GameEndMenuParent));
}

TEST_F(OverlayFlow, PauseFreezesTheRunAndRestartReloadsIt) {
    open("gamePlay");
    tapStart();
    runSeconds(1.0);
    ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("Pause"));
    runFrames(2);
    EXPECT_EQ(dl::Time::timeScale(), 0.f);
    EXPECT_TRUE(shown(hud().ResumeMenuParent));
    ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("Restart"));
    runSeconds(3.5);  // the loading panel waits 3 s, then the run scene loads again
    EXPECT_EQ(dl::SceneManager::activeSceneName(), "gamePlay");
    EXPECT_LT(dl::Time::timeSinceLevelLoad(), 1.f);
    EXPECT_EQ(dl::Time::timeScale(), 0.f);  // behind a fresh start dialog
}

TEST_F(OverlayFlow, TheTrainingRunStartsAfterItsCountdown) {
    open("gameplay T");
    EXPECT_NE(dl::SceneObject::find("CountDown"), nullptr);
    EXPECT_FALSE(shown(hud().HUD));
    tapStart();
    runSeconds(3.5);
    EXPECT_NE(dl::SceneObject::find("CountDown"), nullptr);
    runSeconds(1.5);  // the fifth step removes it, which starts the run
    EXPECT_EQ(dl::SceneObject::find("CountDown"), nullptr);
    EXPECT_TRUE(shown(hud().HUD));
}

TEST_F(OverlayFlow, TheFirstRunTeachesTheMovesBeforeSpawningStarts) {
    open("gamePlay", 0);
    tapStart();
    EXPECT_FALSE(shown(hud().HUD));
    EXPECT_EQ(dl::Prefs::getInt(PrefsKeys::kTutorials, 0), 1);
    dl::SceneObject* prompt = dl::SceneObject::find("SwipeLeft");
    ASSERT_NE(prompt, nullptr);
    runSeconds(3.0);
    EXPECT_TRUE(dl::SceneObject::findAllWithTag("Destroy").empty())
        << "spawned during the tutorial";
}

// The back key while the loading panel of a restart is up does nothing: as "Pause" it used to
// stop time, and with it the loading panel's wait, for good.
TEST_F(OverlayFlow, TheBackKeyDuringARestartLeavesTheReloadRunning) {
    open("gamePlay");
    tapStart();
    runSeconds(1.0);
    ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("Pause"));
    runFrames(2);
    ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("Restart"));
    runSeconds(0.5);
    ASSERT_TRUE(shown(hud().loadingParent));
    pressKey(static_cast<int>(dl::Key::Escape));
    runFrames(2);
    EXPECT_EQ(dl::Time::timeScale(), 1.f);
    EXPECT_FALSE(shown(hud().ResumeMenuParent));
    runSeconds(3.0);
    EXPECT_EQ(dl::SceneManager::activeSceneName(), "gamePlay");
    EXPECT_LT(dl::Time::timeSinceLevelLoad(), 1.f) << "the run scene was not loaded again";
}

// While the loading panel waits, the run behind it stands still: the runner does not run on
// into the next obstacle and open a continue offer nobody sees.
TEST_F(OverlayFlow, TheRunBehindARestartStandsStill) {
    open("gamePlay");
    tapStart();
    runSeconds(1.0);
    ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("Pause"));
    runFrames(2);
    const float z = dl::SceneObject::findWithTag("Player")->transform().position().z;
    placeObstacleGroup("WallLeft", z + 15.f);
    ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("Restart"));
    runSeconds(2.9);
    ASSERT_TRUE(shown(hud().loadingParent));
    EXPECT_EQ(runner().CurrentState, PlayerStates::PlayerAlive);
    EXPECT_FALSE(IngameUiControlQLMTOne::isGameEnd) << "a continue was offered behind the panel";
    EXPECT_FALSE(shown(hud().continueScreen));
}

// A power-up box releases at most once a minute, by the run's own clock: the next run's first
// box releases whatever time the run before it had reached.
TEST_F(OverlayFlow, EachRunsPowerUpBoxesFollowThatRunsClock) {
    auto boxReleases = [this] {
        const dl::Template& box = GameControllerQLMTONE::Static->powerUps.back();
        const float z = dl::SceneObject::findWithTag("Player")->transform().position().z;
        dl::SceneObject* made = box.clone({0.f, 2.f, z + 40.f});
        runFrames(1);
        int released = 0;
        for (const dl::ObjectRef& p : made->getComponent<RandomPowerUpSelect>()->powerUps)
            released += p && p->activeInHierarchy();
        return released == 1;
    };
    open("gamePlay");
    tapStart();
    runSeconds(3.0);
    ASSERT_TRUE(boxReleases());
    ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("Pause"));
    runFrames(2);
    ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("Restart"));
    runSeconds(3.5);
    ASSERT_LT(dl::Time::timeSinceLevelLoad(), 1.f);
    tapStart();
    runSeconds(1.0);
    EXPECT_TRUE(boxReleases()) << "the new run's first box waited for the old run's clock";
    runSeconds(10.0);
    EXPECT_FALSE(boxReleases()) << "a second box within the minute";
}

// The start dialog closed by a tap or by the back key shows the same screen: on a tutorial run
// the tutorial without the running HUD, on a training run the countdown without it. A pause
// during the tutorial gives the tutorial back as it was.
TEST_F(OverlayFlow, TheBackKeyAndATapLeaveTheStartDialogForTheSameScreen) {
    struct Case {
        const char* scene;
        int tutorialRuns;
    };
    for (const Case c : {Case{"gamePlay", 0}, Case{"gameplay T", 0}, Case{"gamePlay", 2}}) {
        SCOPED_TRACE(std::string(c.scene) + " after " + std::to_string(c.tutorialRuns) +
                     " tutorial runs");
        bool hudAfterTap = false;
        for (bool backKey : {false, true}) {
            open(c.scene, c.tutorialRuns);
            if (backKey)
                pressKey(static_cast<int>(dl::Key::Escape));
            else
                tapStart();
            runFrames(2);
            ASSERT_EQ(dl::Time::timeScale(), 1.f);
            ASSERT_FALSE(shown(hud().missionDia));
            if (!backKey) hudAfterTap = shown(hud().HUD);
            EXPECT_EQ(shown(hud().HUD), hudAfterTap) << (backKey ? "back key" : "tap");
        }
        pressKey(static_cast<int>(dl::Key::Escape));  // pause
        runFrames(2);
        ASSERT_TRUE(shown(hud().ResumeMenuParent));
        pressKey(static_cast<int>(dl::Key::Escape));  // and resume
        runFrames(2);
        ASSERT_EQ(dl::Time::timeScale(), 1.f);
        EXPECT_EQ(shown(hud().HUD), hudAfterTap) << "after a pause";
    }
}
