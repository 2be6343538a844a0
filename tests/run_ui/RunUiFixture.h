/*
 * Gives the run interface tests a headless engine and a clean starting state. RunUiTest resets
 * settings, saved values and statics before each test, registers input and animation with the
 * engine, and offers small helpers for building objects and reading them back. HudTest adds the
 * in-game overlay with its panels and labels connected. Statics outlive a test's scene, so they
 * are reset both before the engine is set up and after it shuts down.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/AnimationSubsystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSubsystem.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "links/InputLink.h"
#include "links/RunnerLink.h"
#include "links/SoundController.h"
#include "player/InputController.h"
#include "player/PlayerCamera.h"
#include "player/PlayerEnemyController.h"
#include "player/ShurikenController.h"
#include "run_ui/GameEnd.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "run_ui/MissionSSSS.h"
#include "tests/support/AdStatics.h"
#include "tests/support/SceneProblemCheck.h"
#include "track/GameControllerQLMTONE.h"
#include "track/ObstacleGeneratorQLMTone.h"
#include "track/coinControl.h"
#include "track/curverSetter.h"

namespace run_ui_test {

// Every static the run's presentation keeps (and the ones it reads) back to a fresh process.
inline void resetRunUiStatics() {
    // The Static members refer to objects of one test's scene, and the flags below would carry
    // over to the next test in the same process.
    IngameUiControlQLMTOne::Static.reset();
    IngameUiControlQLMTOne::isGameEnd = false;
    IngameUiControlQLMTOne::IsFbshowwp = false;
    IngameUiControlQLMTOne::showLeaderBoard.clear();
    IngameUiControlQLMTOne::faceBookShare.clear();
    GameEnd::IsFbshoww = false;
    GameEnd::showAds.clear();
    GameEnd::silentScoreUpload.clear();
    MissionSSSS::Train = 0;
    dl::test::resetAdStatics();
    PlayerEnemyController::Static.reset();
    ShurikenController::brokenBarrrel = dl::Vec3{0.f};
    ShurikenController::brokenPot = dl::Vec3{0.f};
    SoundController::Static.reset();
    InputController::Static.reset();
    GameControllerQLMTONE::Static.reset();
    coinControl::isONMagetPower = false;
    // A test that acts as Android must not change the platform for the ones after it.
    dl::Platform::setActsAsAndroid(false);
}

// GoogleTest builds a new fixture for each test, so the constructor and destructor bracket every
// single one.
class RunUiTest : public ::testing::Test, protected dl::test::SceneProblemCheck {
  protected:
    RunUiTest() {
        dl::Log::setEcho(false);
        dl::Log::clear();
        dl::Physics::resetSettings();
        // With no saved values, Prefs::getInt returns the caller's default until a test writes its
        // own.
        dl::Prefs::deleteAll();
        resetRunUiStatics();
        // The overlay's behaviours alone: the run's other managers come with the tests that
        // need them.
        leavesOut<SoundController, GameControllerQLMTONE, ObstacleGeneratorQLMTone, RunnerLink,
                  InputLink, PlayerCamera, PlayerEnemyController, curverSetter>();
        // Both subsystems are registered before a derived fixture creates its first object.
        engine.addSubsystem(input);
        engine.addSubsystem(animation);
    }
    ~RunUiTest() override {
        // Shut down here, while the input and animation members still exist. The statics are reset
        // afterwards, so anything written to them during shutdown is cleared too.
        engine.shutdown();
        resetRunUiStatics();
    }

    // The active state is set before the caller adds components, so with false they are added to
    // an object that is already inactive.
    static dl::SceneObject& object(const std::string& name, bool active = true) {
        dl::SceneObject& o = dl::SceneObject::create(name);
        o.setActive(active);
        return o;
    }
    static dl::Text& label(const std::string& name) {
        return dl::SceneObject::create(name).addComponent<dl::Text>();
    }
    // The placeholder tells a missing label from an empty one.
    static std::string textOf(const dl::Ref<dl::Text>& t) { return t ? t->text() : "<none>"; }
    // A null or destroyed reference counts as not shown, so a false result alone doesn't prove
    // that the object still exists.
    static bool shown(const dl::ObjectRef& o) { return o && o->activeSelf(); }

    // A key pressed in one frame and released in the next.
    void tap(dl::Key key) {
        // Each event is pushed before the frame that should read it. One tap therefore advances
        // the game by two frames, and the release lets the same key be pressed again.
        input.push(dl::InputEvent::keyDown(key));
        engine.frame(dl::Engine::kHeadlessFrame);
        input.push(dl::InputEvent::keyUp(key));
        engine.frame(dl::Engine::kHeadlessFrame);
    }

    // Members are destroyed in reverse order, so the subsystems go before the engine; the
    // destructor's shutdown call has to come first.
    dl::Engine engine;
    dl::InputSubsystem input;
    dl::AnimationSubsystem animation;
};

// The overlay with every panel and label the scene gives it. The panels start as a run
// scene has them: HUD shown, the others hidden.
class HudTest : public RunUiTest {
  protected:
    HudTest() {
        dl::SceneObject& holder = object("IngameUI");
        // The overlay is added to an active object and its references are filled in afterwards, so
        // they must all be set before a test runs the first frame.
        hud = &holder.addComponent<IngameUiControlQLMTOne>();
        hud->HUD = &object("HUD");
        hud->ResumeMenuParent = &object("ResumeMenu", false);
        hud->GameEndMenuParent = &object("GameEndMenu", false);
        hud->continueScreen = &object("ContinueScreen", false);
        hud->missionDia = &object("MissionDialog", false);
        hud->loadingParent = &object("Loading", false);
        hud->unSufficentCoins = &object("NotEnoughCoins", false);
        hud->coinsCountText = &label("Coins");
        hud->distanceCountText = &label("Distance");
        hud->multiplierCountText = &label("Multiplier");
        hud->missionCompletedText = &label("MissionCompleted");
        hud->cointinueCost = &label("ContinueCost");
        hud->totalCoinsAtContinueScreen = &label("TotalCoins");
        hud->highestScoreText = &label("Highest");
        hud->powerUpIndicatorText = &label("PowerUp");
    }

    // The first frame (the overlay stops time behind the mission dialog), then time restarts
    // as the dialog's control does it.
    void startRunning() {
        // The order matters: the overlay stops time during this frame, so restarting time any
        // earlier would be undone.
        engine.frame(dl::Engine::kHeadlessFrame);
        hud->set_timeS1();
    }

    IngameUiControlQLMTOne* hud = nullptr;
};

}  // namespace run_ui_test
