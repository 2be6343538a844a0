/*
 * Looks up managers in scenes that hold them and scenes that don't, and checks what gets reported.
 * A failed lookup returns null to its caller and leaves a scene problem, which also shows as a log
 * line. The fixture's engine starts one of two registered scenes, the lookups run against it, and
 * the tests read the shared problem list and log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneProblem.h"
#include "links/RunLinks.h"
#include "links/SoundController.h"
#include "tests/support/SceneProblemCheck.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A lookup that finds nothing is a fault of the scene: the caller goes on without it, and the
// engine says so once per scene load.
class MissingManager : public ::testing::Test {
  protected:
    // The log and the problem list are static and outlive a test, so both start empty here. The
    // engine member already exists when the scenes are registered.
    MissingManager() {
        dl::Log::clear();
        dl::SceneProblem::clear();
        dl::SceneManager::registerScene(0, "Bare", [] { dl::SceneObject::create("Ground"); });
        dl::SceneManager::registerScene(1, "WithSound", [] {
            dl::SceneObject::create("Sound").addComponent<SoundController>();
        });
    }
    ~MissingManager() override { dl::SceneProblem::clear(); }

    // Counts lines, not occurrences: a line that holds the text twice adds one.
    static int linesAbout(const char* text) {
        int n = 0;
        for (const std::string& line : dl::Log::lines()) n += line.find(text) != line.npos;
        return n;
    }

    dl::Engine engine;
};

TEST_F(MissingManager, IsReportedOnceASceneLoadAsAProblemOfThatScene) {
    engine.startScene("Bare");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(runlinks::find<SoundController>(), nullptr);
        runlinks::playSound("Click");
        engine.runFrames(1);
    }
    EXPECT_THAT(dl::SceneProblem::reported(),
                ElementsAre("Scene problem in Bare: no SoundController to reach"));
    // Six lookups over three frames failed, two in each round, yet one line was logged.
    EXPECT_EQ(linesAbout("Scene problem"), 1);

    engine.startScene("Bare");
    runlinks::playSound("Click");
    // The log still holds the line of the first load, so two means one per load.
    EXPECT_EQ(linesAbout("Scene problem in Bare"), 2);
}

TEST_F(MissingManager, AScenePlaysWithoutAWordWhenItHoldsTheManager) {
    engine.startScene("WithSound");
    engine.runFrames(1);
    EXPECT_NE(runlinks::find<SoundController>(), nullptr);
    runlinks::playSound("Click");
    EXPECT_THAT(dl::SceneProblem::reported(), IsEmpty());
}

TEST_F(MissingManager, ALookupThatMayFindNothingSaysNothing) {
    engine.startScene("Bare");
    EXPECT_EQ(runlinks::findIfAny<SoundController>(), nullptr);
    EXPECT_THAT(dl::SceneProblem::reported(), IsEmpty());
}

TEST_F(MissingManager, ATaggedBehaviourMissingIsNamedToo) {
    engine.startScene("Bare");
    EXPECT_EQ(runlinks::onTagged<SoundController>("GameController"), nullptr);
    EXPECT_EQ(runlinks::find<SoundController>("GameController"), nullptr);
    EXPECT_THAT(dl::SceneProblem::reported(),
                ElementsAre("Scene problem in Bare: no SoundController to reach"));
}

TEST_F(MissingManager, AFixtureWhoseSceneLacksAManagerFailsNamingIt) {
    engine.startScene("Bare");
    // The check is created before the lookup and goes out of scope inside the statement, so a
    // failure it raises at its end is still caught.
    EXPECT_NONFATAL_FAILURE(
        {
            dl::test::SceneProblemCheck check;
            runlinks::playSound("Click");
        },
        "Scene problem in Bare: no SoundController to reach");
}
