/*
 * Plays the run scene in a window and takes pictures at chosen moments. Each test opens a scene,
 * gives it three frames, clicks the start dialog away and then steps to the moment it wants, by
 * key events or by putting a power-up in the runner's path. The pictures are not compared with
 * stored ones; a shot fails only when it is empty or black.
 */
#include "tests/scenes_run/window/RunPictureFixture.h"

#include "engine/input/InputEvent.h"
#include "engine/input/InputSubsystem.h"
#include "engine/ui/UiSubsystem.h"
#include "menus/Playerselection_QLmtone.h"
#include "player/PlayerController_QLMTone.h"
#include "player/PlayerEnemyController.h"
#include "track/GameControllerQLMTONE.h"

DL_IGNORE_GL_DRIVER_LEAKS()

namespace {

using namespace dl;
using test::RunPictureTest;

TEST_F(RunPictureTest, TheRunFromStartDialogToCrash) {
    open("gamePlay");
    frames(3);
    shoot("run-start-dialog");
    ASSERT_TRUE(UiSubsystem::clickButtonNamed("MissionDialog"));
    frames(90);
    shoot("run-running");
    runtime->input().push(InputEvent::keyDown(Key::Space));
    frames(12);
    runtime->input().push(InputEvent::keyUp(Key::Space));
    shoot("run-jump");
    frames(40);
    runtime->input().push(InputEvent::keyDown(Key::Down));
    frames(8);
    runtime->input().push(InputEvent::keyUp(Key::Down));
    shoot("run-roll");
    // At 1/60 s a frame, the next two pictures come about 9 s and 16 s after the dialog was
    // clicked away.
    frames(400);
    shoot("run-later");
    frames(420);
    shoot("run-end");
}

TEST_F(RunPictureTest, ThePauseMenuAndTheTutorial) {
    // The zero is stored as the tutorial run count before the first scene starts; the default of 2
    // is used by the other tests here.
    open("gamePlay", 0);
    frames(3);
    ASSERT_TRUE(UiSubsystem::clickButtonNamed("MissionDialog"));
    frames(30);
    shoot("run-tutorial");
    runtime->input().push(InputEvent::keyDown(Key::Escape));
    frames(2);
    runtime->input().push(InputEvent::keyUp(Key::Escape));
    frames(3);
    shoot("run-pause");
}

TEST_F(RunPictureTest, AJetPackFlight) {
    // The index is static, so it is set before the scene opens and put back to 0 at the end for
    // the tests that follow.
    Playerselection_QLmtone::PlayerIndex = 3;
    open("gamePlay");
    frames(3);
    ASSERT_TRUE(UiSubsystem::clickButtonNamed("MissionDialog"));
    frames(30);
    for (const Template& t : GameControllerQLMTONE::Static->powerUps)
        if (t.name() == "FlyMode")
            t.clone(PlayerController_QLMTone::thisPosition + Vec3(0.f, 2.f, 15.f));
    frames(150);
    shoot("run-flight");
    Playerselection_QLmtone::PlayerIndex = 0;
}

TEST_F(RunPictureTest, AMagnetAndThePursuerClosingIn) {
    open("gamePlay");
    frames(3);
    ASSERT_TRUE(UiSubsystem::clickButtonNamed("MissionDialog"));
    frames(20);
    for (const Template& t : GameControllerQLMTONE::Static->powerUps)
        if (t.name() == "Magnet")
            t.clone(PlayerController_QLMTone::thisPosition + Vec3(0.f, 2.f, 12.f));
    // The state is set directly, so the picture does not depend on the runner stumbling first.
    PlayerEnemyController::Static->currentEnemyState =
        PlayerEnemyController::PlayerEnemyStates::chasing;
    frames(60);
    shoot("run-magnet-chase");
}

TEST_F(RunPictureTest, TheTrainingRunsCountdown) {
    open("gameplay T");
    frames(3);
    ASSERT_TRUE(UiSubsystem::clickButtonNamed("MissionDialog"));
    frames(20);
    shoot("training-countdown");
}

}  // namespace
