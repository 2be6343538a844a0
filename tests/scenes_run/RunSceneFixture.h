#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameRuntime.h"
#include "engine/core/Math.h"
#include "tests/support/SceneProblemCheck.h"
#include "tests/support/TempFolder.h"

class PlayerController_QLMTone;
class IngameUiControlQLMTOne;

namespace dl {
class Animator;
class SceneObject;
}  // namespace dl

// A run scene on the game's full engine stack (headless), with a saved store of its own.
// Frames are 1/60 s, so each frame makes zero or one 0.02 s physics step.
class RunSceneFixture : public ::testing::Test, protected dl::test::SceneProblemCheck {
  protected:
    RunSceneFixture();
    ~RunSceneFixture() override;

    // Loads the scene. `tutorialRuns` is the saved count of runs that showed the tutorial
    // (2 or more: the normal run starts spawning at once).
    void open(const std::string& scene, int tutorialRuns = 2);
    // Taps the start dialog, which lets time run.
    void tapStart();
    void runSeconds(double seconds);
    void runFrames(int frames);

    // Clones the obstacle group of this name from the scene's generator, its origin at z.
    void placeObstacleGroup(const char* name, float z);

    // Input, applied from the next frame on.
    void pressKey(int key);  // dl::Key, held for a few frames then released
    void swipe(dl::Vec2 from, dl::Vec2 to);

    dl::SceneObject& player() const;
    PlayerController_QLMTone& runner() const;
    IngameUiControlQLMTOne& hud() const;
    dl::Animator& runnerAnimator() const;
    bool runnerInState(const char* fullPath) const;
    // Log lines that report a broken scene (unknown animator parts, missing scenes).
    std::string sceneProblems() const;

    std::unique_ptr<dl::GameRuntime> runtime_;
    // Set before open(): the run acts as Android, with the simulated ad networks.
    bool actAsAndroid = false;

  private:
    dl::test::TempFolder folder_;  // the saved progress and its journals
    std::filesystem::path prefsFile_ = folder_.file("progress.db");
};
