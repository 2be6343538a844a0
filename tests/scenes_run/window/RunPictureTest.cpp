#include "tests/scenes_run/window/RunPictureFixture.h"

#include "engine/input/InputEvent.h"
#include "engine/input/InputSubsystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextPainter.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectLayout.h"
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
    frames(400);
    shoot("run-later");
    frames(420);
    shoot("run-end");
}

TEST_F(RunPictureTest, ThePauseMenuAndTheTutorial) {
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
    PlayerEnemyController::Static->currentEnemyState =
        PlayerEnemyController::PlayerEnemyStates::chasing;
    frames(60);
    shoot("run-magnet-chase");
}

// The countdown's digits are set in the UI's own type: the window paints world text with the
// overlay's font, not the block letters.
TEST_F(RunPictureTest, TheTrainingRunsCountdown) {
    TextPainter* type = TextPainter::installed();
    ASSERT_NE(type, nullptr);
    Texture digit(96, 128, TextureFormat::Rgba8);
    ASSERT_TRUE(type->paint("3", Vec4(1.f), Vec4(0.f, 0.f, 0.f, 1.f), digit)) << "no UI font";
    open("gameplay T");
    frames(3);
    ASSERT_TRUE(UiSubsystem::clickButtonNamed("MissionDialog"));
    frames(20);
    shoot("training-countdown");
}

// The loading panel's spinner turns from one frame to the next: the pixels inside its square
// differ between two consecutive frames.
TEST_F(RunPictureTest, TheLoadingSpinnerTurnsFromFrameToFrame) {
    open("gamePlay");
    frames(3);
    ASSERT_TRUE(UiSubsystem::clickButtonNamed("MissionDialog"));
    frames(10);
    ASSERT_TRUE(UiSubsystem::clickButtonNamed("Pause"));
    frames(2);
    ASSERT_TRUE(UiSubsystem::clickButtonNamed("Restart"));
    frames(3);
    SceneObject* spinner = SceneObject::find("Spinner");
    ASSERT_NE(spinner, nullptr);
    const Rect r = spinner->getComponent<RectLayout>()->screenRect();
    auto crop = [&](const test::Picture& p) {
        std::vector<std::uint8_t> out;
        for (int y = int(r.min.y); y < int(r.max.y); ++y)
            for (int x = int(r.min.x); x < int(r.max.x); ++x) {
                const std::uint8_t* px = p.at(x, p.height - 1 - y);  // rows from the top
                out.insert(out.end(), px, px + 3);
            }
        return out;
    };
    const auto first = crop(shoot("loading-spinner-1"));
    frames(1);
    const auto second = crop(shoot("loading-spinner-2"));
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first != second) << "the spinner stood still";
}

}  // namespace
