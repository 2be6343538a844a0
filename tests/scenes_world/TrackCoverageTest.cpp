#include "engine/core/Transform.h"
#include "tests/scenes_world/WorldFixture.h"
#include "track/groundDestroyer.h"

namespace world_test {
namespace {

constexpr float kLength = 55.f;

class TrackCoverageTest : public WorldTest {};

TEST_F(TrackCoverageTest, SegmentListsEndWithASpareAndEverySegmentIsOneStepLong) {
    for (const auto* list : {&content.World1, &content.World2}) {
        // The run controller never draws the last entry: at least two are needed.
        ASSERT_GE(list->size(), 3u);
        EXPECT_NE(list->back().name(), (*list)[list->size() - 2].name());
        for (const dl::Template& segment : *list) {
            SCOPED_TRACE(segment.name());
            dl::SceneObject* root = segment.clone({0.f, 0.f, 0.f});
            EXPECT_NE(root->getComponent<groundDestroyer>(), nullptr);
            auto* ground = root->getComponent<dl::BoxCollider>();
            ASSERT_NE(ground, nullptr);
            Extent e = extentOf(*ground);
            EXPECT_NEAR(e.max.z - e.min.z, kLength, 1e-3f);
            EXPECT_NEAR(e.max.y, 0.f, 1e-4f);
            // Still under the runner until groundDestroyer takes it away (40 units on).
            EXPECT_GE(e.max.z, 40.f);
            EXPECT_LE(e.min.z, 0.f);
            dl::SceneObject::destroy(root);
            engine.runFrames(1);
        }
    }
}

// The temple's and the city's, for a run that opens there.
TEST_F(TrackCoverageTest, TheStartingStretchCoversTheTrackUpToTheSecondSegment) {
    for (const dl::Template* stretch : {&content.startingWorld, &content.cityStartingWorld}) {
        dl::SceneObject* start = stretch->clone();
        engine.runFrames(1);
        for (float z = -10.f; z < 2.f * kLength; z += 0.5f)
            for (float x : dl::kLaneX) {
                dl::Collider* ground = groundUnder(x, z);
                ASSERT_NE(ground, nullptr) << "z " << z;
                EXPECT_EQ(&ground->object(), start);
            }
        dl::SceneObject::destroy(start);
        engine.runFrames(1);
    }
}

// The run controller streams the real segments while a runner speeds along: there is ground
// under every lane wherever the runner is, and ahead of it, until it reaches z = 2000.
TEST_F(TrackCoverageTest, TheStreamedTrackIsNeverMissingUnderTheRunner) {
    dl::SceneObject& runner = dl::SceneObject::create("Player");
    runner.setTag("Player");
    dl::SceneObject& holder = dl::SceneObject::create("GameController");
    holder.setTag("GameController");
    auto& controller = holder.addComponent<GameControllerQLMTONE>();
    controller.PlayerPosition = &runner;
    controller.NewWayDistance = kLength;
    controller.World1 = content.World1;
    controller.World2 = content.World2;
    controller.StartingWorldGroup = content.startingWorld.clone();
    float z = 0.f;
    while (z < 2000.f) {
        z += 40.f / 60.f;  // near top speed
        runner.transform().setPosition({0.f, 0.f, z});
        PlayerController_QLMTone::thisPosition = {0.f, 0.f, z};
        engine.runFrames(1);
        for (float x : dl::kLaneX)
            for (float ahead : {0.f, 20.f}) ASSERT_NE(groundUnder(x, z + ahead), nullptr) << z;
    }
    EXPECT_EQ(controller.StartingWorldGroup.get(), nullptr);
}

}  // namespace
}  // namespace world_test
