#include <algorithm>

#include "tests/scenes_world/WorldFixture.h"
#include "track/ObstacleMoving.h"
#include "track/ObstacleMoving_Cart.h"

namespace world_test {
namespace {

constexpr float kRunnerHalfWidth = 0.5f;

// What the runner finds in a lane at one z: nothing in its way, or something it has to
// avoid by a particular move.
struct Blocker {
    Extent extent;
    bool drives;  // comes at the runner along its whole lane
};

bool inLane(const Extent& e, float laneX) {
    return e.max.x > laneX - kRunnerHalfWidth && e.min.x < laneX + kRunnerHalfWidth;
}

// Neither jumped over nor rolled under.
bool stopsTheRunner(const Extent& e) {
    return e.max.y > dl::kJumpableTop && e.min.y < dl::kRollUnderBottom;
}

class ObstaclePassabilityTest : public WorldTest {
  protected:
    std::vector<Blocker> blockersOf(dl::SceneObject& group) {
        std::vector<Blocker> out;
        for (dl::SceneObject* o : treeOf(group))
            for (dl::BoxCollider* box : o->getComponents<dl::BoxCollider>())
                if (!box->isTrigger() && o->tagContains("Obstacle")) {
                    bool drives = o->getComponentInParent<ObstacleMoving>() ||
                                  o->getComponentInParent<ObstacleMoving_Cart>();
                    out.push_back({extentOf(*box), drives});
                }
        return out;
    }
};

TEST_F(ObstaclePassabilityTest, EveryGroupLeavesALaneOpenAtEveryPoint) {
    for (const dl::Template& group : content.obstaclesGroup) {
        SCOPED_TRACE(group.name());
        std::vector<Blocker> blockers = blockersOf(*group.clone({0.f, 0.f, 0.f}));
        float zMax = -1e9f;
        for (const Blocker& b : blockers) zMax = std::max(zMax, b.extent.max.z);
        // A driving piece sweeps its lane from where it starts back towards the runner.
        for (float z = -30.f; z <= zMax + 1.f; z += 0.25f) {
            int open = 0;
            for (float laneX : dl::kLaneX) {
                bool blocked = std::any_of(blockers.begin(), blockers.end(), [&](const Blocker& b) {
                    bool atZ =
                        b.drives ? z <= b.extent.max.z : z >= b.extent.min.z && z <= b.extent.max.z;
                    return atZ && inLane(b.extent, laneX) && stopsTheRunner(b.extent);
                });
                open += !blocked;
            }
            EXPECT_GT(open, 0) << "all lanes shut at z " << z;
        }
    }
}

// Each static obstacle asks for one move: a low barrier is jumped, a bar (a real one, not a
// sliver to hop over) is rolled under.
TEST_F(ObstaclePassabilityTest, BarriersAndBarsAskForOneMoveEach) {
    int low = 0, high = 0;
    for (const dl::Template& group : content.obstaclesGroup)
        for (const Blocker& b : blockersOf(*group.clone({0.f, 0.f, 0.f}))) {
            if (b.extent.max.y <= dl::kJumpableTop + 1e-3f) ++low;
            if (b.extent.min.y >= dl::kRollUnderBottom - 1e-3f) {
                ++high;
                EXPECT_GE(b.extent.max.y - b.extent.min.y, 1.f);
            }
        }
    EXPECT_GT(low, 0);
    EXPECT_GT(high, 0);
}

}  // namespace
}  // namespace world_test
