#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSubsystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSubsystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSubsystem.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/store/Prefs.h"
#include "links/SoundController.h"
#include "player/InputController.h"
#include "player/PlayerController_QLMTone.h"
#include "player/PlayerObstacleCheck_QLMTone.h"
#include "tests/support/SceneProblemCheck.h"

class IngameUiControlQLMTOne;
class PlayerEnemyController;
class GameControllerQLMTONE;
class ProgressBarQLMTone;

// A headless run scene in miniature: physics, input and silent audio; a long ground; the
// runner with its capsule, probe, input, sound service and an animator whose state a test
// sets by name. Managers of the other folders (overlay, pursuer, run controller) are added
// by the tests that need them. One physics step per frame (frames of exactly 0.02 s).
class RunnerFixture : public ::testing::Test, protected dl::test::SceneProblemCheck {
  protected:
    static constexpr float kStep = 0.02f;
    // The effect names the runner and input play.
    static inline const std::vector<std::string> kEffects{
        "Jump", "roll", "swipe", "jumpTrigger", "PickUp", "Pot", "GameOver", "Shuriken"};

    RunnerFixture();
    ~RunnerFixture() override;

    // Scene building.
    dl::SceneObject& addGround(float topY = 0.f);
    PlayerController_QLMTone& addRunner(dl::Vec3 at = {0.f, 0.f, 0.f});
    dl::SceneObject& addBox(const std::string& tag, dl::Vec3 at, dl::Vec3 size = dl::Vec3{1.f},
                            bool trigger = false);
    IngameUiControlQLMTOne& addHud();
    PlayerEnemyController& addPursuer();
    GameControllerQLMTONE& addRunController();

    // Time.
    void steps(int count = 1);
    void seconds(float s);
    // Runs steps until the runner stands on the ground (at most four seconds).
    void settle();

    // The runner's animator.
    void setState(const std::string& name);  // "Run", "Roll", "Slide", "Down", "Double_Jump", "Air"
    bool fired(const std::string& triggerName) const;
    void clearTriggers();

    // What was heard: effects started since the fixture began, by clip name.
    int played(const std::string& effect) const;

    // Contacts as the physics engine delivers them.
    void touchTrigger(dl::SceneObject& thing);
    void bump(dl::SceneObject& thing);

    dl::Engine engine;
    dl::InputSubsystem* input = nullptr;
    dl::NullAudioDevice* audio = nullptr;
    PlayerController_QLMTone* runner = nullptr;
    dl::CharacterController* capsule = nullptr;
    dl::Animator* animator = nullptr;
    InputController* controls = nullptr;
    SoundController* sound = nullptr;
    PlayerObstacleCheck_QLMTone* probe = nullptr;

  private:
    void resetStatics();
    SoundController& addSound();
    std::vector<dl::AudioClipPtr> clips_;
};
