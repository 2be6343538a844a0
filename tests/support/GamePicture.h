#pragma once

// The game drawn into a picture test's hidden window, from saved progress of the test's own: a
// file in a temporary folder, removed after the test with the journals beside it. Frames are
// stepped by the test, 1/60 s each.
#include <functional>
#include <memory>
#include <string>

#include "app/GameRuntime.h"
#include "engine/render/RenderSubsystem.h"
#include "platform/sdl/GameFrame.h"
#include "tests/support/GameStatics.h"
#include "tests/support/PictureWindow.h"
#include "tests/support/SceneProblemCheck.h"
#include "tests/support/TempFolder.h"

namespace dl::test {

class GamePictureTest : public PictureWindowTest, protected SceneProblemCheck {
  protected:
    using PictureWindowTest::PictureWindowTest;

    void SetUp() override {
        resetGameStatics();
        PictureWindowTest::SetUp();
    }
    void TearDown() override {
        closeGame();
        PictureWindowTest::TearDown();
        resetGameStatics();
    }

    // Starts the game on `o.scene`, drawn by the window at the size of its game frame.
    // `savedBefore` writes saved progress once the store is open, before the first scene.
    void openGame(RunOptions o, const std::function<void()>& savedBefore = {}) {
        closeGame();
        o.headless = true;  // the test steps the frames; the window only draws them
        o.prefsFile = folder.file("progress.db");
        o.width = frame().width;
        o.height = frame().height;
        runtime = std::make_unique<GameRuntime>(o, nullptr, false);
        runtime->engine().addSubsystem(app->render());
        if (savedBefore) savedBefore();
        ASSERT_TRUE(runtime->startFirstScene());
    }
    void closeGame() {
        if (runtime && app) runtime->engine().removeSubsystem(app->render());
        runtime.reset();
    }
    // A window of another shape, before openGame().
    void reopenWindow(int w, int h) {
        closeGame();
        openWindow(w, h);
    }
    // The game's part of the window, as the window's input reports it.
    GameFrame frame() const { return GameFrame::inside(width, height); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) app->step(runtime->engine(), 1.f / 60.f);
    }
    // The frame on screen; a black one fails (nothing was drawn).
    Picture shoot(const std::string& name) {
        Picture p = PictureWindowTest::shoot(name);
        EXPECT_GT(p.meanBrightness(), 0.0) << name << " is black";
        return p;
    }

    TempFolder folder;
    std::unique_ptr<GameRuntime> runtime;
};

}  // namespace dl::test
