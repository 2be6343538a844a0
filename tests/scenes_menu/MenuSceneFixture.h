#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameRuntime.h"
#include "engine/core/Math.h"
#include "engine/platform/NullPlatformServices.h"
#include "engine/platform/Platform.h"
#include "tests/support/SceneProblemCheck.h"
#include "tests/support/TempFolder.h"

namespace dl {
class SceneObject;
}

// The game's scenes on the full engine stack (headless), opened at a named scene, with saved
// progress of their own and a platform that records the links it was asked to open and
// whether the game quit. Frames are 1/60 s.
class MenuSceneFixture : public ::testing::Test, protected dl::test::SceneProblemCheck {
  protected:
    MenuSceneFixture();
    ~MenuSceneFixture() override;

    // Starts the game at `scene`; `savedBefore` writes saved progress first, as an earlier
    // launch would have left it.
    void open(const std::string& scene = "MainMenu",
              const std::function<void()>& savedBefore = nullptr);
    // Ends the game and starts it again at `scene` on the saved progress it left, every static
    // back to a fresh process's value, as the next launch would.
    void relaunch(const std::string& scene = "MainMenu");
    void runFrames(int frames);
    void runSeconds(double seconds);

    // Clicks the active button of that name and lets the frame run; fails the test when no
    // such button is shown.
    void tap(const std::string& button);
    void pressBack();
    void pressKey(int key);  // dl::Key: down for one frame, then up
    // A press of the primary pointer that moves from `from` to `to` over two frames (pixels,
    // origin bottom left), then lifts.
    void swipe(dl::Vec2 from, dl::Vec2 to);

    // The object of that name is shown (it and every parent active).
    static bool shown(const std::string& name);
    // The menu's screen panels now shown, by object name, in building order.
    static std::vector<std::string> shownScreens();
    static std::string activeScene();
    bool quit() const;
    // The saved progress file of this test.
    std::string prefsPath() const { return prefsFile_.string(); }

    std::unique_ptr<dl::GameRuntime> runtime_;
    dl::NullPlatformServices platform_;
    bool actAsAndroid_ = false;  // the next open() runs as on Android

  private:
    dl::test::TempFolder folder_;  // the saved progress and its journals
    std::filesystem::path prefsFile_ = folder_.file("progress.db");
};
