#include <algorithm>

#include "RunSceneFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/input/Key.h"
#include "engine/physics/CharacterController.h"
#include "player/PlayerController_QLMTone.h"
#include "track/GameControllerQLMTONE.h"

namespace {

class JetPackFlight : public RunSceneFixture {
  protected:
    void placePowerUpAhead(const char* name, float ahead) {
        const dl::Template* found = nullptr;
        for (const dl::Template& t : GameControllerQLMTONE::Static->powerUps)
            if (t.name() == name) found = &t;
        ASSERT_NE(found, nullptr) << "no " << name << " power-up";
        const dl::Vec3 at = player().transform().position();
        found->clone({at.x, 2.f, at.z + ahead});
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
    open("gamePlay");
    tapStart();
    runSeconds(0.5);
    placePowerUpAhead("FlyMode", 20.f);
    runSeconds(3.0);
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
