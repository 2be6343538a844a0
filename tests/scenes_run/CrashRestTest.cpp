#include "tests/scenes_run/RunSceneFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "player/PlayerController_QLMTone.h"

namespace {

class CrashRestTest : public RunSceneFixture {
  protected:
    float figureHeight() const { return player().transform().find("Characters")->position().y; }
};

// A crash against an obstacle lifts the runner (the crash height rule) and it then hangs
// still until a continue; its figure must still lie on the road, not in the air.
TEST_F(CrashRestTest, ACrashedRunnerLiesOnTheRoad) {
    open("gamePlay");
    tapStart();
    for (int i = 0; i < 60 * 60 && runner().CurrentState == PlayerStates::PlayerAlive; ++i)
        runFrames(1);  // no input: the first obstacle ends the run
    ASSERT_NE(runner().CurrentState, PlayerStates::PlayerAlive);
    runSeconds(1.0);
    EXPECT_GT(player().transform().position().y, 1.f);  // the runner's origin was lifted
    EXPECT_NEAR(figureHeight(), 0.f, 0.15f);            // the figure lies on the road
}

}  // namespace
