#include "tests/scenes_run/window/RunPictureFixture.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/SceneObject.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSubsystem.h"
#include "engine/render/Camera.h"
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
using test::Picture;
using test::RunPictureTest;

// Where a UI element lies on the picture: its screen rect (rows from the bottom) as picture
// rows from the top, clipped to the picture.
struct Region {
    int x0, y0, x1, y1;
};

Region regionOf(const Rect& screen, const Picture& p) {
    return {std::max(0, int(screen.min.x)), std::max(0, p.height - int(screen.max.y)),
            std::min(p.width, int(screen.max.x)), std::min(p.height, p.height - int(screen.min.y))};
}

// The UI element at `path` below the object named `object` ("" for the object itself).
Rect screenRectOf(const char* object, const char* path = "") {
    SceneObject* top = SceneObject::find(object);
    if (!top) return {};
    Transform* at = *path ? top->transform().find(path) : &top->transform();
    auto* layout = at ? at->getComponent<RectLayout>() : nullptr;
    return layout ? layout->screenRect() : Rect{};
}

// The share of the region's pixels for which test(rgb) holds (0 for an empty region).
template <class Test>
double shareIn(const Picture& p, const Region& r, Test test) {
    int n = 0, all = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x, ++all) n += test(p.at(x, y)) ? 1 : 0;
    return all ? double(n) / all : 0.0;
}

// The mean difference of the two pictures' channels over the region, 0 to 255.
double differenceIn(const Picture& a, const Picture& b, const Region& r) {
    double sum = 0.0;
    int all = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x, ++all)
            for (int i = 0; i < 3; ++i) sum += std::abs(a.at(x, y)[i] - b.at(x, y)[i]);
    return all ? sum / (3.0 * all) : 0.0;
}

// The dialogs' card: a dark slate blue.
bool card(const std::uint8_t* c) {
    return c[2] < 130 && c[2] > c[0] + 20 && c[2] > c[1] + 12;
}
// The titles' and the coins' gold.
bool gold(const std::uint8_t* c) {
    return c[0] > 170 && c[1] > 120 && c[2] < 110 && c[0] > c[2] + 90;
}
// Strongly coloured: not the road's stones, the sky's haze or the dimmed picture.
bool saturated(const std::uint8_t* c) {
    const int lo = std::min({c[0], c[1], c[2]}), hi = std::max({c[0], c[1], c[2]});
    return hi - lo > 45;
}

// The start dialog's card covers its part of the screen until the tap, the world shows there
// after it, and the run ends on the end screen's gold title. The jump, the roll and the later
// run are kept as pictures only (DL_PICTURE_DIR).
TEST_F(RunPictureTest, TheRunFromStartDialogToCrash) {
    open("gamePlay");
    frames(3);
    const Rect dialog = screenRectOf("MissionDialog", "Box");
    const Picture start = shoot("run-start-dialog");
    EXPECT_GT(shareIn(start, regionOf(dialog, start), card), 0.6) << "no start dialog drawn";
    ASSERT_TRUE(UiSubsystem::clickButtonNamed("MissionDialog"));
    frames(90);
    const Picture running = shoot("run-running");
    EXPECT_LT(shareIn(running, regionOf(dialog, running), card), 0.1) << "the dialog stayed";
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
    const Picture end = shoot("run-end");
    const Region title = regionOf(screenRectOf("GameEnd", "Box/Title"), end);
    EXPECT_GT(shareIn(end, title, gold), 0.08) << "no end screen over the crash";
    EXPECT_LT(shareIn(running, title, gold), 0.01);
}

// The first run's tutorial prompt is drawn in gold over the road, and Escape brings the pause
// menu's card up over the middle of the screen.
TEST_F(RunPictureTest, ThePauseMenuAndTheTutorial) {
    open("gamePlay", 0);
    frames(3);
    ASSERT_TRUE(UiSubsystem::clickButtonNamed("MissionDialog"));
    frames(30);
    const Picture tutorial = shoot("run-tutorial");
    const Region prompt = regionOf(screenRectOf("Tutorial", "Hints/Prompt"), tutorial);
    EXPECT_GT(shareIn(tutorial, prompt, gold), 0.05) << "no tutorial prompt drawn";
    runtime->input().push(InputEvent::keyDown(Key::Escape));
    frames(2);
    runtime->input().push(InputEvent::keyUp(Key::Escape));
    frames(3);
    const Picture pause = shoot("run-pause");
    const Region menu = regionOf(screenRectOf("ResumeMenu", "Box"), pause);
    EXPECT_GT(shareIn(pause, menu, card), 0.4) << "no pause menu drawn";
    EXPECT_LT(shareIn(tutorial, menu, card), 0.1);
}

TEST_F(RunPictureTest, AJetPackFlight) {
    Playerselection_QLmtone::PlayerIndex = 3;
    open("gamePlay");
    frames(3);
    ASSERT_TRUE(UiSubsystem::clickButtonNamed("MissionDialog"));
    frames(30);
    const Picture before = shoot("run-before-flight");
    for (const Template& t : GameControllerQLMTONE::Static->powerUps)
        if (t.name() == "FlyMode")
            t.clone(PlayerController_QLMTone::thisPosition + Vec3(0.f, 2.f, 15.f));
    frames(150);
    const Picture flight = shoot("run-flight");
    Playerselection_QLmtone::PlayerIndex = 0;
    // The flight's trail of high coins runs up the middle of the picture.
    const Region middle{flight.width / 4, 0, flight.width * 3 / 4, flight.height * 3 / 4};
    const double coins = shareIn(flight, middle, gold);
    EXPECT_GT(coins, 0.015) << "no coin trail";
    EXPECT_GT(coins, 4.0 * shareIn(before, middle, gold));
}

TEST_F(RunPictureTest, AMagnetAndThePursuerClosingIn) {
    open("gamePlay");
    frames(3);
    ASSERT_TRUE(UiSubsystem::clickButtonNamed("MissionDialog"));
    frames(20);
    const Picture before = shoot("run-before-magnet");
    for (const Template& t : GameControllerQLMTONE::Static->powerUps)
        if (t.name() == "Magnet")
            t.clone(PlayerController_QLMTone::thisPosition + Vec3(0.f, 2.f, 12.f));
    PlayerEnemyController::Static->currentEnemyState =
        PlayerEnemyController::PlayerEnemyStates::chasing;
    frames(60);
    const Picture chase = shoot("run-magnet-chase");
    // The magnet's timer row shows its red icon.
    const Region magnet = regionOf(screenRectOf("MagnetIndicator", "Icon"), chase);
    const auto red = [](const std::uint8_t* c) { return c[0] > 150 && c[0] > 2 * c[1]; };
    EXPECT_GT(shareIn(chase, magnet, red), 0.1) << "no magnet timer";
    EXPECT_LT(shareIn(before, magnet, red), 0.02);
    // The pursuer comes up between the camera and the runner, over the road's grey stones.
    const Region behind{chase.width / 3, chase.height * 3 / 4, chase.width * 2 / 3, chase.height};
    EXPECT_GT(shareIn(chase, behind, saturated), 0.12) << "no pursuer behind the runner";
    EXPECT_LT(shareIn(before, behind, saturated), 0.05);
}

// The countdown's digits are set in the UI's own type: the window paints world text with the
// overlay's font, so the gold digit on the picture is not the one the block letters draw in
// the same run without it.
TEST_F(RunPictureTest, TheTrainingRunsCountdown) {
    TextPainter* type = TextPainter::installed();
    ASSERT_NE(type, nullptr);
    Texture digit(96, 128, TextureFormat::Rgba8);
    ASSERT_TRUE(type->paint("3", Vec4(1.f), Vec4(0.f, 0.f, 0.f, 1.f), digit)) << "no UI font";
    const auto countdown = [&](const std::string& name) {
        open("gameplay T");
        frames(3);
        EXPECT_TRUE(UiSubsystem::clickButtonNamed("MissionDialog"));
        frames(20);
        return shoot(name);
    };
    TextPainter::install(nullptr);
    const Picture blocks = countdown("training-countdown-blocks");
    TextPainter::install(type);
    const Picture ui = countdown("training-countdown");

    SceneObject* quad = SceneObject::find("CountDown");
    ASSERT_NE(quad, nullptr);
    const Vec3 at = Camera::main()->worldToScreenPoint(
        quad->transform().position(), {float(frame().width), float(frame().height)});
    const int half = ui.width / 6;
    const Region around{std::max(0, int(at.x) - half), std::max(0, ui.height - int(at.y) - half),
                        std::min(ui.width, int(at.x) + half),
                        std::min(ui.height, ui.height - int(at.y) + half)};
    EXPECT_GT(shareIn(ui, around, gold), 0.1) << "no digit drawn";
    EXPECT_GT(differenceIn(ui, blocks, around), 10.0) << "the digit is in block letters";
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
