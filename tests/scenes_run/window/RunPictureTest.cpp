#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameRuntime.h"
#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSubsystem.h"
#include "engine/render/RenderSubsystem.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSubsystem.h"
#include "menus/Playerselection_QLmtone.h"
#include "persistence/PrefsKeys.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SdlApp.h"
#include "player/PlayerController_QLMTone.h"
#include "player/PlayerEnemyController.h"
#include "tests/support/WindowTest.h"
#include "track/GameControllerQLMTONE.h"

DL_IGNORE_GL_DRIVER_LEAKS()

namespace {

using namespace dl;

// The run scene drawn by the window's renderer: the runner from behind on the track, with
// the overlay on top. Set DL_PICTURE_DIR to keep the pictures.
class RunPictureTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 270, kHeight = 480;

    void SetUp() override {
        if (!test::hasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        Log::setEcho(false);
        ShaderGlobals::clear();
        SdlAppOptions o = test::hiddenWindow(kWidth, kHeight);
        app = std::make_unique<SdlApp>(o);
        ASSERT_TRUE(app->open());
        prefs = std::filesystem::temp_directory_path() / "dashline-run-pictures.db";
        std::filesystem::remove(prefs);
    }
    void TearDown() override {
        if (runtime) runtime->engine().removeSubsystem(app->render());
        runtime.reset();
        app.reset();
        ShaderGlobals::clear();
        std::filesystem::remove(prefs);
    }

    void open(const std::string& scene, int tutorialRuns = 2) {
        RunOptions o;
        o.headless = true;
        o.scene = scene;
        o.prefsFile = prefs.string();
        o.seed = 5;
        o.width = kWidth;
        o.height = kHeight;
        runtime = std::make_unique<GameRuntime>(o, nullptr, false);  // the window draws
        runtime->engine().addSubsystem(app->render());
        Prefs::setInt(PrefsKeys::kTutorials, tutorialRuns);
        ASSERT_TRUE(runtime->startFirstScene());
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app->step(runtime->engine(), 1.f / 60.f);
    }
    void shoot(const std::string& name) {
        int w = 0, h = 0;
        std::vector<std::uint8_t> rgba = app->device().readPixels(w, h);
        ASSERT_GT(w, 0);
        if (const char* dir = std::getenv("DL_PICTURE_DIR"))
            PngWriter::write(std::string(dir) + "/" + name + ".png", w, h, rgba);
        std::uint64_t sum = 0;
        for (std::size_t i = 0; i < rgba.size(); i += 4) sum += rgba[i] + rgba[i + 1] + rgba[i + 2];
        EXPECT_GT(sum, 0u) << name << " is black";
    }

    std::unique_ptr<SdlApp> app;
    std::unique_ptr<GameRuntime> runtime;
    std::filesystem::path prefs;
};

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

TEST_F(RunPictureTest, TheTrainingRunsCountdown) {
    open("gameplay T");
    frames(3);
    ASSERT_TRUE(UiSubsystem::clickButtonNamed("MissionDialog"));
    frames(20);
    shoot("training-countdown");
}

}  // namespace
