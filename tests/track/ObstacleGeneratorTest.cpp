/*
 * Tests where obstacle groups are placed ahead of the runner, and how a lane marker reports an
 * obstacle. The generator tests set its frontier and counter by hand, call it directly or through
 * the run controller, and read the clones noted by the fixture. The marker tests need contacts, so
 * their fixture adds the physics subsystem first; they then move a tagged box into the marker and
 * step the engine past the busy time.
 */
#include <set>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "tests/track/TrackFixture.h"
#include "track/laneBusy.h"

using namespace track_test;

namespace {

class ObstacleGeneratorTest : public TrackTest {
  protected:
    // The frame at the end runs the generator's start-up, so tests set their own frontier and
    // counter afterwards.
    ObstacleGeneratorQLMTone& makeGenerator() {
        auto& g = dl::SceneObject::create("generator").addComponent<ObstacleGeneratorQLMTone>();
        g.obstaclesGroup = {recorded("blocks"), recorded("train"), recorded("barrier")};
        g.FirstDistance = 60.f;
        g.DistanceBetweenObstacles = 30.f;
        engine.runFrames(1);
        return g;
    }
};

TEST_F(ObstacleGeneratorTest, FrontierAdvancesOnlyWhileWithin300UnitsOfTheRunner) {
    struct Case {
        const char* what;
        float runnerZ;
        float frontier;
        int objCount;
        bool paused;
        bool placed;
        float frontierAfter;
        int objCountAfter;
    };
    // A count of 0 starts from the runner: 900 + 60 = 960, whatever the old frontier was.
    // Otherwise the frontier moves on by 30 if its lead is at most 300: 340 - 40 = 300 gives 370,
    // while 350 - 40 = 310 gives nothing.
    const Case cases[] = {
        {"first group of a scene", 0.f, 0.f, 0, false, true, 60.f, 1},
        {"310 ahead: far enough", 40.f, 350.f, 3, false, false, 350.f, 3},
        {"exactly 300 ahead", 40.f, 340.f, 3, false, true, 370.f, 4},
        {"after a flight: relative to the runner again", 900.f, 500.f, 0, false, true, 960.f, 1},
        {"game paused", 0.f, 100.f, 2, true, false, 100.f, 2},
    };
    auto& controller = makeController();
    auto& generator = makeGenerator();
    for (const Case& c : cases) {
        made.clear();
        controller.isGamePaused = c.paused;
        generator.ObstacleDistance = c.frontier;
        generator.ObjCount = c.objCount;
        // Both fields are emptied so that the check at the end can only be met by this case's
        // clone.
        generator.Obscaleobj = nullptr;
        generator.Obscaleobj1 = nullptr;
        placeRunner(c.runnerZ);
        generator.CreateNewObstacle();
        EXPECT_EQ(made.size(), c.placed ? 1u : 0u) << c.what;
        EXPECT_FLOAT_EQ(generator.ObstacleDistance, c.frontierAfter) << c.what;
        EXPECT_EQ(generator.ObjCount, c.objCountAfter) << c.what;
        if (!c.placed) continue;
        dl::SceneObject* clone = made[0].object.get();
        EXPECT_EQ(clone->transform().position(), (dl::Vec3{0.f, 0.f, c.frontierAfter})) << c.what;
        // Kept in one field or the other by a coin toss; the clone is the same.
        EXPECT_TRUE(generator.Obscaleobj.get() == clone || generator.Obscaleobj1.get() == clone);
    }
}

TEST_F(ObstacleGeneratorTest, EveryGroupCanBeChosenAndTheRunControllerCanStopIt) {
    auto& controller = makeController();
    auto& generator = makeGenerator();
    // With a spacing of 0 the frontier stays at 60 and each call places a group. At 30, a runner
    // standing at 0 would get its last group at 330, after only ten draws.
    generator.DistanceBetweenObstacles = 0.f;
    controller.stopObsticalIns = true;
    controller.GenerateObstacles();
    EXPECT_TRUE(made.empty());
    controller.stopObsticalIns = false;
    for (int i = 0; i < 60; ++i) controller.GenerateObstacles();
    std::set<std::string> from;
    for (const Made& m : made) from.insert(m.from);
    EXPECT_EQ(from, (std::set<std::string>{"blocks", "train", "barrier"}));
}

class LaneBusyTest : public TrackTest {
  protected:
    LaneBusyTest() { usePhysics(); }

    laneBusy& makeMarker() {
        dl::SceneObject& m = dl::SceneObject::create("marker");
        m.addComponent<dl::BoxCollider>(dl::Vec3{2.f, 2.f, 2.f}).setTrigger(true);
        m.addComponent<dl::MeshRenderer>(std::make_shared<dl::Mesh>(dl::Primitives::box()),
                                         dl::Material::make(dl::Vec4{1.f}));
        return m.addComponent<laneBusy>();
    }

    // Starts at z = -5, clear of the marker. The boxes reach 1 and 0.5 from their centres, so
    // contact begins only when a test moves the mover to the origin.
    dl::SceneObject& makeMover(const std::string& tag) {
        dl::SceneObject& o = dl::SceneObject::create("mover");
        o.setTag(tag);
        o.transform().setPosition({0.f, 0.f, -5.f});
        o.addComponent<dl::BoxCollider>(dl::Vec3{1.f, 1.f, 1.f});
        return o;
    }

    static dl::Vec4 colourOf(laneBusy& marker) {
        return marker.getComponent<dl::MeshRenderer>()->material().colour();
    }
};

TEST_F(LaneBusyTest, AnObstacleMarksTheLaneBusyFor08SecondsEvenIfItStaysInside) {
    laneBusy& marker = makeMarker();
    // No frame has run yet, so the renderer is switched off as the marker is added, not at a later
    // step.
    EXPECT_FALSE(marker.getComponent<dl::MeshRenderer>()->enabled());
    dl::SceneObject& obstacle = makeMover("ObstacleTrain");
    engine.runSeconds(0.1);
    obstacle.transform().setPosition({0.f, 0.f, 0.f});
    engine.runSeconds(0.1);
    EXPECT_TRUE(marker.IsBusy);
    EXPECT_EQ(colourOf(marker), (dl::Vec4{1.f, 0.f, 0.f, 1.f}));
    // About 0.7 s after the move the lane is still busy; 0.2 s later the 0.8 s have passed. The
    // obstacle hasn't moved, so the time alone frees the lane.
    engine.runSeconds(0.6);
    EXPECT_TRUE(marker.IsBusy);
    engine.runSeconds(0.2);
    EXPECT_FALSE(marker.IsBusy);
    EXPECT_EQ(colourOf(marker), (dl::Vec4{1.f}));
}

// Same box and same move as the obstacle test with a different tag, so the tag is what decides.
TEST_F(LaneBusyTest, OtherThingsPassUnnoticed) {
    laneBusy& marker = makeMarker();
    dl::SceneObject& coin = makeMover("Coin");
    engine.runSeconds(0.1);
    coin.transform().setPosition({0.f, 0.f, 0.f});
    engine.runSeconds(0.1);
    EXPECT_FALSE(marker.IsBusy);
}

}  // namespace
