/*
 * Plays the run scene with simulated swipes and keys, then reads back the runner's position,
 * animator state, grounding and capsule height. The fixture brings the scene past its start dialog
 * first, so the tests begin with a runner already on the track. Input and stepped time alternate
 * in each test, because a move shows its result only after frames have run.
 */
#include <algorithm>

#include "RunSceneFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Key.h"
#include "engine/physics/CharacterController.h"
#include "player/PlayerController_QLMTone.h"
#include "scenes/run/RunnerTuning.h"
#include "scenes/world/WorldContent.h"

namespace {

class RunnerControls : public RunSceneFixture {
  protected:
    void SetUp() override {
        open("gamePlay");
        tapStart();
        runSeconds(0.5);  // standing on the track, running, no obstacle near yet
    }

    float x() const { return player().transform().position().x; }
    float y() const { return player().transform().position().y; }
    bool grounded() const { return player().getComponent<dl::CharacterController>()->isGrounded(); }
};

}  // namespace

TEST_F(RunnerControls, ASwipeAcrossMovesTheRunnerOneLane) {
    ASSERT_NEAR(x(), dl::kLaneX[1], 0.01f);
    swipe({300.f, 500.f}, {180.f, 500.f});  // leftwards, well past the threshold
    runSeconds(0.5);
    EXPECT_NEAR(x(), dl::kLaneX[0], 0.05f);
    pressKey(static_cast<int>(dl::Key::Right));
    runSeconds(0.5);
    EXPECT_NEAR(x(), dl::kLaneX[1], 0.05f);
}

TEST_F(RunnerControls, AJumpLeavesTheGroundLandsAndRunsAgain) {
    ASSERT_TRUE(grounded());
    ASSERT_TRUE(runnerInState("Base Layer.Run"));
    pressKey(static_cast<int>(dl::Key::Space));
    float top = 0.f;
    bool leftRun = false;
    // Height and state are sampled after every frame: the run ends grounded in Run, just as it
    // began, so a look at the end alone could not tell a jump from no jump.
    for (int frame = 0; frame < 90; ++frame) {
        runFrames(1);
        top = std::max(top, y());
        leftRun = leftRun || !runnerInState("Base Layer.Run");
    }
    // Clears the highest barrier meant to be jumped, and comes back down.
    EXPECT_GT(top, dl::kJumpableTop + 0.3f);
    EXPECT_TRUE(leftRun);
    EXPECT_TRUE(grounded());
    EXPECT_LT(y(), 0.1f);
    EXPECT_TRUE(runnerInState("Base Layer.Run"));
}

TEST_F(RunnerControls, ARollRunsLowUnderBarsThenStandsUpAgain) {
    pressKey(static_cast<int>(dl::Key::Down));
    runSeconds(0.1);
    auto* capsule = player().getComponent<dl::CharacterController>();
    EXPECT_TRUE(runnerInState("Base Layer.Roll"));
    EXPECT_FLOAT_EQ(capsule->height(), dl::RunnerShape::kDownHeight);
    EXPECT_LT(capsule->height(), dl::kRollUnderBottom);
    // The first look, 0.1 s in, falls inside the roll; one more second is enough for the roll to
    // end and the capsule to grow back.
    runSeconds(1.0);
    EXPECT_TRUE(runnerInState("Base Layer.Run"));
    EXPECT_FLOAT_EQ(capsule->height(), dl::RunnerShape::kStandingHeight);
}

TEST_F(RunnerControls, AJumpAskedForInTheAirJumpsOnLanding) {
    pressKey(static_cast<int>(dl::Key::Space));
    runSeconds(0.25);
    ASSERT_FALSE(grounded());
    // A swipe up keeps its request until the runner is back in the Run state on the ground.
    swipe({270.f, 300.f}, {270.f, 500.f});
    float lowest = 10.f;
    float secondTop = 0.f;
    bool landed = false;
    for (int frame = 0; frame < 120; ++frame) {
        runFrames(1);
        lowest = std::min(lowest, y());
        landed = landed || grounded();
        // Heights count only from the first grounded frame on, so the first jump's peak cannot
        // pass for the second's.
        if (landed) secondTop = std::max(secondTop, y());
    }
    EXPECT_GT(secondTop, 1.f);
}
