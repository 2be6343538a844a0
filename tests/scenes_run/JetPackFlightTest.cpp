#include <algorithm>
#include <cmath>
#include <vector>
#include <memory>

#include "RunSceneFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/input/Key.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSubsystem.h"
#include "engine/render/ViewVolume.h"
#include "player/CameraFraming.h"
#include "player/PlayerController_QLMTone.h"
#include "track/GameControllerQLMTONE.h"
#include "track/coinControl.h"

namespace {

// Counts the visibility notices of its object.
struct Watcher : dl::Behaviour {
    int shown = 0, hidden = 0;
    void onBecameVisible() override { ++shown; }
    void onBecameInvisible() override { ++hidden; }
    const dl::MeshRenderer& renderer() const { return *object().getComponent<dl::MeshRenderer>(); }
};

class JetPackFlight : public RunSceneFixture {
  protected:
    Watcher& watcherAt(const dl::Vec3& at) {
        dl::SceneObject& o = dl::SceneObject::create("Watched");
        o.transform().setPosition(at);
        o.addComponent<dl::MeshRenderer>(std::make_shared<dl::Mesh>(dl::Primitives::box()),
                                         dl::Material::make(dl::Vec4(1.f)));
        return o.addComponent<Watcher>();
    }
    void placePowerUpAhead(const char* name, float ahead) {
        const dl::Template* found = nullptr;
        for (const dl::Template& t : GameControllerQLMTONE::Static->powerUps)
            if (t.name() == name) found = &t;
        ASSERT_NE(found, nullptr) << "no " << name << " power-up";
        const dl::Vec3 at = player().transform().position();
        found->clone({at.x, 2.f, at.z + ahead});
    }
    // A run that picks up a jet pack and is in flight 3 s later, high up.
    void startFlying() {
        open("gamePlay");
        tapStart();
        runSeconds(0.5);
        placePowerUpAhead("FlyMode", 20.f);
        runSeconds(3.0);
    }
    // Lane changes work in the air too: moves into the lane of the next flight coin.
    void steerToNearestHighCoin() {
        const dl::Vec3 at = player().transform().position();
        float nearest = 1e9f, laneX = at.x;
        for (dl::SceneObject* c : dl::SceneObject::findAllWithTag("Coin")) {
            dl::Vec3 p = c->transform().position();
            if (p.y > 15.f && p.z > at.z + 20.f && p.z < nearest) nearest = p.z, laneX = p.x;
        }
        ASSERT_LT(nearest, 1e9f) << "no flight coins ahead";
        for (float x = at.x; x > laneX + 1.f; x -= 2.5f) pressKey(static_cast<int>(dl::Key::Left));
        for (float x = at.x; x < laneX - 1.f; x += 2.5f) pressKey(static_cast<int>(dl::Key::Right));
    }
};

}  // namespace

// The flight line's coins float at 21.5 over the track: the runner's flight height has to
// bring its capsule up to them, and the end of the flight has to bring it back to running.
TEST_F(JetPackFlight, RisesToTheHighCoinsAndLandsRunning) {
    startFlying();
    ASSERT_EQ(runner().CurrentState, PlayerStates::fly);
    EXPECT_GT(player().transform().position().y, 17.f);
    EXPECT_TRUE(runnerInState("Base Layer.JetPackFly"));
    const int before = runner().Coin;
    steerToNearestHighCoin();
    runSeconds(5.0);
    EXPECT_GT(runner().Coin, before) << "no flight coin reached";
    runSeconds(4.0);  // the flight lasts 500 frames; then the fall from the flight height
    EXPECT_EQ(runner().CurrentState, PlayerStates::PlayerAlive);
    EXPECT_TRUE(player().getComponent<dl::CharacterController>()->isGrounded());
    EXPECT_TRUE(runnerInState("Base Layer.Run"));
}

// In an outer lane the flight turns the runner by the lane's yaw; once it has landed it runs
// straight ahead again, not turned by the last flight's yaw.
TEST_F(JetPackFlight, TheRunnerFacesStraightAheadAgainAfterLanding) {
    open("gamePlay");
    tapStart();
    runSeconds(0.5);
    placePowerUpAhead("FlyMode", 20.f);
    runSeconds(2.0);
    ASSERT_EQ(runner().CurrentState, PlayerStates::fly);
    pressKey(static_cast<int>(dl::Key::Left));
    runSeconds(1.0);
    EXPECT_LT(player().transform().forward().x, -0.1f) << "the flight turns the runner";
    for (int i = 0; i < 60 * 15 && runner().CurrentState == PlayerStates::fly; ++i) runFrames(1);
    runSeconds(2.0);
    ASSERT_EQ(runner().CurrentState, PlayerStates::PlayerAlive);
    ASSERT_TRUE(player().getComponent<dl::CharacterController>()->isGrounded());
    const dl::Vec3 ahead = player().transform().forward();
    EXPECT_NEAR(ahead.x, 0.f, 1e-4f);
    EXPECT_NEAR(ahead.z, 1.f, 1e-4f);
}

// The camera looks further down in flight, but what play sees stays where the follower puts
// it: something above the picture's lowered top edge and inside the follower's view is seen,
// as it would be without the look-down (coins and props that play removes once out of view
// stay while they are ahead).
TEST_F(JetPackFlight, WhatPlaySeesDoesNotDropWithTheFlightsLookDown) {
    startFlying();
    ASSERT_EQ(runner().CurrentState, PlayerStates::fly);
    const dl::Camera& camera = *dl::Camera::main();
    ASSERT_EQ(camera.object().getComponent<CameraFraming>()->flightLook(), 1.f);
    // Ten degrees above the level, 60 units on: below the follower's top edge (15 degrees
    // above), above the picture's (6 degrees), for a few frames of the fast flight.
    const dl::Vec3 eye = camera.transform().position();
    Watcher& w = watcherAt({eye.x, eye.y + 60.f * std::tan(glm::radians(10.f)), eye.z + 60.f});
    ASSERT_FALSE(dl::ViewVolume(camera, runtime_->render()->screenAspect()).sees(w.renderer()))
        << "the picture still shows it: the look-down does not reach";
    runFrames(3);
    EXPECT_EQ(w.shown, 1);
    EXPECT_EQ(w.hidden, 0);
}

// At the jet pack the camera falls back to its flight distance, and the far plane drops the
// farthest flight coins for a frame: seen again at once, they stay. No coin leaves the track
// while it is still ahead of the runner and not picked up.
TEST_F(JetPackFlight, NoCoinAheadOfTheRunnerIsRemovedInFlight) {
    open("gamePlay");
    tapStart();
    runSeconds(0.5);
    placePowerUpAhead("FlyMode", 20.f);
    struct Tracked {
        dl::ObjectRef coin;
        dl::Vec3 at;
        bool taken = false, gone = false;
    };
    std::vector<Tracked> coins;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        runFrames(1);
        for (dl::SceneObject* c : dl::SceneObject::findAllWithTag("Coin"))
            if (std::none_of(coins.begin(), coins.end(),
                             [&](const Tracked& t) { return t.coin.get() == c; }))
                coins.push_back({c, c->transform().position()});
        const float runnerZ = player().transform().position().z;
        for (Tracked& t : coins) {
            if (dl::SceneObject* c = t.coin.get()) {
                t.at = c->transform().position();
                const auto* coin = c->getComponent<coinControl>();
                t.taken = t.taken || (coin && (coin->moveToPlayer || coin->moveToCoinTarget));
            } else if (!t.gone) {
                t.gone = true;
                EXPECT_TRUE(t.taken || t.at.z < runnerZ)
                    << "a coin " << t.at.z - runnerZ << " units ahead, " << t.at.y
                    << " high, was removed";
            }
        }
    }
}
