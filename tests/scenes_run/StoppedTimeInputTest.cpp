// While time stands still (the start dialog, the pause menu) the run's moves do nothing and
// count nothing: no lane change to jump sideways on resume, no roll or jump for the missions.
// The dialog's own ways of starting the run still start it.
#include "RunSceneFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Key.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSubsystem.h"
#include "persistence/PrefsKeys.h"
#include "player/InputController.h"
#include "player/PlayerController_QLMTone.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "run_ui/Tutorials.h"
#include "scenes/world/WorldContent.h"

namespace {

using Lane = PlayerController_QLMTone::PlayerLane;

class StoppedTimeInput : public RunSceneFixture {
  protected:
    // Every move by key, and swipes in every direction low on the screen, clear of the pause
    // menu's buttons; more to the left than to the right, so a lane change would show.
    void tryEveryMove() {
        for (dl::Key key : {dl::Key::Right, dl::Key::Left, dl::Key::Left, dl::Key::Down,
                            dl::Key::Space, dl::Key::Up})
            pressKey(static_cast<int>(key));
        swipe({270.f, 100.f}, {420.f, 100.f});
        swipe({270.f, 100.f}, {120.f, 100.f});
        swipe({270.f, 100.f}, {120.f, 100.f});
        swipe({270.f, 60.f}, {270.f, 220.f});
        swipe({270.f, 220.f}, {270.f, 60.f});
        runFrames(2);
    }
    int counted(std::string_view key) const { return dl::Prefs::getInt(key, 0); }
    void expectNothingCounted() const {
        for (std::string_view key :
             {PrefsKeys::kMissionswipeLeftCount, PrefsKeys::kMissionswipeRightCount,
              PrefsKeys::kMissionRollSlideCount, PrefsKeys::kMissionJumpCount})
            EXPECT_EQ(counted(key), 0) << key;
    }
    float x() const { return player().transform().position().x; }
    float y() const { return player().transform().position().y; }
    Tutorials* tutorial() const {
        dl::SceneObject* host = dl::SceneObject::find("Tutorials");
        return host ? host->getComponent<Tutorials>() : nullptr;
    }
};

}  // namespace

TEST_F(StoppedTimeInput, MovesOnThePauseMenuDoNothing) {
    open("gamePlay");
    tapStart();
    runSeconds(0.5);
    ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("Pause"));
    runFrames(2);
    tryEveryMove();
    EXPECT_EQ(dl::Time::timeScale(), 0.f);
    EXPECT_EQ(runner().currentLane, Lane::two);
    EXPECT_FALSE(InputController::Static->isJump);
    expectNothingCounted();
    ASSERT_TRUE(dl::UiSubsystem::clickButtonNamed("Resume"));
    runSeconds(0.5);
    EXPECT_NEAR(x(), dl::kLaneX[1], 0.01f) << "the runner jumped sideways on resume";
    EXPECT_LT(y(), 0.1f);
    EXPECT_TRUE(runnerInState("Base Layer.Run"));
    expectNothingCounted();
}

TEST_F(StoppedTimeInput, KeysAtTheStartDialogDoNothingUntilTheTapStartsTheRun) {
    open("gamePlay");
    for (dl::Key key : {dl::Key::Left, dl::Key::Right, dl::Key::Down, dl::Key::Space})
        pressKey(static_cast<int>(key));
    runFrames(2);
    ASSERT_EQ(dl::Time::timeScale(), 0.f);
    tapStart();
    runSeconds(0.5);
    EXPECT_NEAR(x(), dl::kLaneX[1], 0.01f);
    EXPECT_LT(y(), 0.1f);
    expectNothingCounted();
}

// On a tutorial run the arrow keys at the start dialog neither move the runner nor tick off the
// tutorial's steps; a swipe across the dialog starts the run and is the tutorial's first move.
TEST_F(StoppedTimeInput, TheTutorialsFirstSwipeStillStartsTheRun) {
    open("gamePlay", 0);
    ASSERT_NE(tutorial(), nullptr);
    pressKey(static_cast<int>(dl::Key::Left));
    runFrames(2);
    EXPECT_TRUE(tutorial()->swipeLeft) << "a key at the start dialog passed the first step";
    EXPECT_EQ(runner().currentLane, Lane::two);
    swipe({300.f, 500.f}, {150.f, 500.f});
    runFrames(2);
    EXPECT_EQ(dl::Time::timeScale(), 1.f);
    EXPECT_FALSE(hud().missionDia->activeInHierarchy());
    EXPECT_TRUE(tutorial()->swipeRight) << "the swipe was not the tutorial's first move";
    EXPECT_EQ(runner().currentLane, Lane::one);
    EXPECT_EQ(counted(PrefsKeys::kMissionswipeLeftCount), -1);
}
