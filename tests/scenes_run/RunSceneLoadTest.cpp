/*
 * Checks that both run scenes load and keep going: a minute without input must log no scene
 * problems, the start dialog must hold the runner still, and the track, obstacles and coins must
 * appear ahead. The tests open a scene, tap the start dialog and then read positions and tags of
 * the objects that the run has made.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "RunSceneFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "player/PlayerController_QLMTone.h"
#include "track/groundDestroyer.h"

namespace {

// The build index is both the expected place in the scene list and what the test's name is chosen
// from.
struct SceneCase {
    const char* scene;
    int buildIndex;
};

class RunSceneLoads : public RunSceneFixture, public ::testing::WithParamInterface<SceneCase> {};

// Counts strictly beyond z, so objects level with the runner or already passed do not count.
int countAhead(const char* tag, float z) {
    int n = 0;
    for (dl::SceneObject* o : dl::SceneObject::findAllWithTag(tag))
        if (o->transform().position().z > z) ++n;
    return n;
}

}  // namespace

TEST_P(RunSceneLoads, RunsAMinuteUnattendedWithoutSceneProblems) {
    open(GetParam().scene);
    EXPECT_EQ(dl::SceneManager::activeSceneIndex(), GetParam().buildIndex);
    tapStart();
    // Nobody steers: the runner crashes sooner or later, the continue offer runs out and the
    // end screen counts up; the track keeps streaming throughout.
    runSeconds(60.0);
    EXPECT_EQ(sceneProblems(), "");
    EXPECT_GT(runner().transform().position().z, 50.f);
}

INSTANTIATE_TEST_SUITE_P(BothRunScenes, RunSceneLoads,
                         ::testing::Values(SceneCase{"gamePlay", 2}, SceneCase{"gameplay T", 3}),
                         [](const auto& info) {
                             // GoogleTest names may not contain spaces, which rules out "gameplay
                             // T" itself; index 2 becomes "Normal" and 3 becomes "Training".
                             return std::string(info.param.buildIndex == 2 ? "Normal" : "Training");
                         });

class RunSceneStart : public RunSceneFixture {};

TEST_F(RunSceneStart, WaitsBehindTheStartDialogUntilTapped) {
    open("gamePlay");
    const float z0 = player().transform().position().z;
    // Frames go on while the time scale is 0, so these two seconds would show a runner that moves
    // without scaled time.
    runSeconds(2.0);
    EXPECT_EQ(dl::Time::timeScale(), 0.f);
    EXPECT_FLOAT_EQ(player().transform().position().z, z0);
    tapStart();
    runSeconds(1.0);
    EXPECT_EQ(dl::Time::timeScale(), 1.f);
    EXPECT_GT(player().transform().position().z, z0 + 15.f);
}

TEST_F(RunSceneStart, StreamsTrackAndSpawnsObstaclesAndCoinsAhead) {
    open("gamePlay");
    tapStart();
    // Long enough to pass z = 55, where the first streamed segment is made.
    runSeconds(3.5);
    const float z = player().transform().position().z;
    EXPECT_GT(z, 55.f);
    // Segments cloned by the stream are the ones the stream may remove again.
    int streamed = 0;
    // The tag alone does not tell a streamed segment from other objects, so the component and its
    // flag decide.
    for (dl::SceneObject* o : dl::SceneObject::findAllWithTag("Undefined"))
        if (auto* g = o->getComponent<groundDestroyer>(); g && g->canBeDestroyed) ++streamed;
    EXPECT_GE(streamed, 1);
    EXPECT_GE(countAhead("Destroy", z), 1) << "no obstacle group ahead of the runner";
    EXPECT_GE(countAhead("Coin", z), 1) << "no coin ahead of the runner";
}
