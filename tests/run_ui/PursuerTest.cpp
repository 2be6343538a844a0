/*
 * Checks how the pursuer turns orders into movement along local z. A test writes
 * currentEnemyState; the next frame turns it into a target position and a camera distance, and the
 * model then walks 0.1 units per frame towards that target. A chase ends by itself five seconds
 * after it began. Since speed and frame length are fixed, the tests can count frames, such as 50
 * for five units.
 */
#include <cmath>

#include "RunUiFixture.h"
#include "tests/support/CaseNames.h"

namespace run_ui_test {
namespace {

using States = PlayerEnemyController::PlayerEnemyStates;

// The pursuer's model hangs under an object that follows the runner, so local z is its
// distance behind.
class Pursuer : public RunUiTest {
  protected:
    Pursuer() {
        dl::SceneObject& follower = object("EnemyFollower");
        pursuer = &follower.addComponent<PlayerEnemyController>();
        dl::SceneObject& model = object("EnemyModel");
        model.transform().setParent(&follower.transform(), false);
        // The model stands at its resting distance before the first frame runs; after that frame
        // the tests find the target at the same -10.
        model.transform().setLocalPosition({0.f, 0.f, -10.f});
        pursuer->enemy = &model.transform();
        engine.runFrames(1);
    }
    float z() const { return pursuer->enemy->localPosition().z; }
    // Frames until the model stands at z (or -1 within the limit).
    int framesToReach(float target, int limit = 2000) {
        for (int f = 1; f <= limit; ++f) {
            engine.runFrames(1);
            // Many steps of 0.1 do not add up exactly in floating point, hence the tolerance,
            // which is far smaller than one step. A model already in place gives 1, not 0.
            if (std::abs(z() - target) < 1e-3f) return f;
        }
        return -1;
    }

    PlayerEnemyController* pursuer = nullptr;
};

struct OrderCase {
    const char* what;
    States order;
    float targetZ;
    float camZ;
};

class PursuerOrders : public Pursuer, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(PursuerOrders, AnOrderSetsTheTargetAndTheCameraOnceAndIsConsumed) {
    pursuer->currentEnemyState = GetParam().order;
    engine.runFrames(1);
    EXPECT_EQ(pursuer->enemyTargetposition, dl::Vec3(0.f, 0.f, GetParam().targetZ));
    EXPECT_EQ(pursuer->CamZPosition, GetParam().camZ);
    // Orders are cleared to none once carried out, so the same order can be given again later;
    // Idle alone stays as it is.
    EXPECT_EQ(pursuer->currentEnemyState,
              GetParam().order == States::Idle ? States::Idle : States::none);
}

// A chase goes to -5 and an attack to -2, both with the camera at -10. Idle and None share the
// resting values, since None changes nothing.
INSTANTIATE_TEST_SUITE_P(Table, PursuerOrders,
                         ::testing::Values(OrderCase{"Chasing", States::chasing, -5.f, -10.f},
                                           OrderCase{"Attack", States::attack, -2.f, -10.f},
                                           OrderCase{"Idle", States::Idle, -10.f, -8.f},
                                           OrderCase{"None", States::none, -10.f, -8.f}),
                         dl::test::byWhat);

TEST_F(Pursuer, ClosesInAtATenthPerFrameAndFallsBackFiveSecondsLater) {
    EXPECT_EQ(pursuer->enemyTargetposition, dl::Vec3(0.f, 0.f, -10.f));
    EXPECT_EQ(PlayerEnemyController::Static.get(), pursuer);
    pursuer->currentEnemyState = States::chasing;
    EXPECT_EQ(framesToReach(-5.f), 50);
    EXPECT_EQ(pursuer->CamZPosition, -10.f);
    // The 50 frames of the approach belong to the five seconds, which run from the order and not
    // from the arrival. The camera leaving -10 marks the end.
    int frames = 50;
    while (pursuer->CamZPosition == -10.f && frames < 1000) {
        engine.runFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 300, 1);  // five seconds of 1/60 s frames
    EXPECT_EQ(pursuer->enemyTargetposition.z, -10.f);
    EXPECT_EQ(framesToReach(-10.f), 50);
}

TEST_F(Pursuer, TheFirstTouchOfASeriesEndsTheChase) {
    pursuer->currentEnemyState = States::chasing;
    engine.runSeconds(2.0);
    // The second order falls within the first chase and does not prolong it: at 5.1 s the chase is
    // over, while a restarted delay would last until 7 s.
    pursuer->currentEnemyState = States::chasing;
    engine.runSeconds(3.1);
    EXPECT_EQ(pursuer->CamZPosition, -8.f);
    EXPECT_EQ(pursuer->enemyTargetposition.z, -10.f);
}

TEST_F(Pursuer, QuickHideDropsItSeventyBehindAtOnce) {
    pursuer->QuickHideEnemy();
    EXPECT_EQ(z(), -70.f);
    EXPECT_EQ(pursuer->CamZPosition, -8.f);
    engine.runFrames(100);
    EXPECT_EQ(z(), -70.f);
    // A touch calls it back, but the chase ends five seconds later, long before it could
    // walk the 65 units to -5: it turns for its resting distance halfway.
    pursuer->currentEnemyState = States::chasing;
    engine.runFrames(305);
    // 305 frames at 0.1 cover 30.5 units, from -70 to -39.5. The remaining 29.5 units to -10 take
    // the 295 frames checked below; the direction of travel does not change when the target does.
    EXPECT_NEAR(z(), -39.5f, 0.05f);
    EXPECT_EQ(pursuer->enemyTargetposition.z, -10.f);
    EXPECT_EQ(framesToReach(-10.f), 295);
}

TEST_F(Pursuer, ARespawnSendsItBackToRest) {
    pursuer->currentEnemyState = States::attack;
    EXPECT_EQ(framesToReach(-2.f), 80);
    EXPECT_TRUE(dl::Log::contains("play attack animation here"));
    pursuer->ResetToChase();
    EXPECT_EQ(pursuer->currentEnemyState, States::none);
    // Eight units each way make 80 frames. Both ways together take 160 frames, well under five
    // seconds, so the return is due to the reset and not to a delay running out.
    EXPECT_EQ(framesToReach(-10.f), 80);
}

}  // namespace
}  // namespace run_ui_test
