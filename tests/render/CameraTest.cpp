/*
 * Checks which camera counts as the main one, the drawing order, the mapping between world and
 * screen, and the world bend with the shader globals. Cameras are made as components of scene
 * objects in the fixture's engine, while WorldBend is built directly from an eye, a direction and
 * an offset vector. The shader globals are shared by the whole process, so the test that uses them
 * clears them before and after.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/WorldBend.h"

using namespace dl;

namespace {

class CameraTest : public ::testing::Test {
  protected:
    CameraTest() { Log::setEcho(false); }
    Camera& camera(const char* tag = "Untagged") {
        SceneObject& o = SceneObject::create("Camera");
        o.setTag(tag);
        return o.addComponent<Camera>();
    }
    Engine engine;
};

// An untagged camera never stands in for the main one: with the tagged object inactive the answer
// is null, although another camera is enabled.
TEST_F(CameraTest, MainCameraIsTheEnabledOneTaggedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    camera();
    Camera& main = camera("MainCamera");
    EXPECT_EQ(Camera::main(), &main);
    main.object().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    main.object().setActive(true);
    EXPECT_EQ(Camera::main(), &main);
}

TEST_F(CameraTest, CamerasDrawInOrderOfDepth) {
    Camera& back = camera();
    Camera& front = camera();
    // The depths run against the order of creation, so a list left in that order would fail.
    back.depth = 1.f;
    front.depth = -1.f;
    auto order = Camera::byDepth();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], &front);
    EXPECT_EQ(order[1], &back);
}

TEST_F(CameraTest, RightOfTheWorldIsRightOfThePicture) {
    Camera& c = camera();
    const Vec2 screen(540.f, 960.f);
    Vec3 centre = c.worldToScreenPoint({0.f, 0.f, 10.f}, screen);
    Vec3 right = c.worldToScreenPoint({2.f, 0.f, 10.f}, screen);
    Vec3 up = c.worldToScreenPoint({0.f, 2.f, 10.f}, screen);
    EXPECT_NEAR(centre.x, 270.f, 0.01f);
    EXPECT_NEAR(centre.y, 480.f, 0.01f);
    // The z of a screen point is the distance ahead of the camera in world units, and
    // screenToWorldPoint() needs it to find the way back.
    EXPECT_NEAR(centre.z, 10.f, 1e-4f);
    EXPECT_GT(right.x, centre.x);
    EXPECT_GT(up.y, centre.y);
}

TEST_F(CameraTest, ScreenPointsGoBackToTheWorld) {
    Camera& c = camera();
    c.transform().setPosition({1.f, 3.f, -8.f});
    c.transform().setEulerAngles({15.f, 10.f, 0.f});
    const Vec2 screen(720.f, 1280.f);
    for (Vec3 p : {Vec3(0.f, 0.f, 10.f), Vec3(-3.f, 1.f, 30.f), Vec3(4.f, -2.f, 5.f)}) {
        Vec3 s = c.worldToScreenPoint(p, screen);
        Vec3 back = c.screenToWorldPoint(s, screen);
        EXPECT_NEAR(glm::distance(back, p), 0.f, 1e-2f);
    }
}

TEST_F(CameraTest, BendGrowsWithTheSquareOfTheDistanceAheadThenStraightOn) {
    WorldBend bend(Vec3(0.f), kForward, {18.f, -12.f, 0.f, 0.f});
    Vec3 at10 = bend.displacement({0.f, 0.f, 10.f});
    Vec3 at20 = bend.displacement({5.f, 0.f, 20.f});
    EXPECT_GT(at10.x, 0.f);  // positive x bends to the right
    EXPECT_LT(at10.y, 0.f);  // negative y bends down
    // Twice the distance gives four times the shift. The second point also lies 5 to the side,
    // which must make no difference.
    EXPECT_NEAR(at20.x / at10.x, 4.f, 1e-4f);
    EXPECT_EQ(bend.displacement({0.f, 0.f, -10.f}), Vec3(0.f));  // nothing behind the eye
    // Sideways the square gives way to straight growth past the reach, without a kink;
    // up and down it stays the square.
    const float reach = WorldBend::kSquareReach;
    auto across = [&](float ahead) { return bend.displacement({0.f, 0.f, ahead}).x; };
    // Beyond the reach, equal steps ahead add equal shifts. The next check compares the slope just
    // before and just after the reach, which must agree or the road would show a kink.
    EXPECT_NEAR(across(3.f * reach) - across(2.f * reach), across(2.f * reach) - across(reach),
                1e-3f);
    EXPECT_NEAR(across(reach + 0.01f) - across(reach), across(reach) - across(reach - 0.01f),
                1e-4f);
    // The ratio (3 * reach / 10)² is 81 for a reach of 30, so this expectation also depends on the
    // value of kSquareReach.
    EXPECT_NEAR(bend.displacement({0.f, 0.f, 3.f * reach}).y / at10.y, 81.f, 1e-2f);
    // Measured along the ground: a camera looking down bends the world as a level one does.
    WorldBend tilted(Vec3(0.f), {0.f, -0.5f, 0.866f}, {18.f, -12.f, 0.f, 0.f});
    // The direction points 30 degrees down. If its slope counted, the distance ahead would change
    // with the camera's pitch and so would the bend.
    EXPECT_NEAR(glm::distance(tilted.displacement({2.f, -3.f, 50.f}),
                              bend.displacement({2.f, -3.f, 50.f})),
                0.f, 1e-4f);
    WorldBend straight(Vec3(0.f), kForward, Vec4(0.f));
    EXPECT_TRUE(straight.straight());
    EXPECT_EQ(straight.apply(Vec3(3.f, 1.f, 50.f)), Vec3(3.f, 1.f, 50.f));
}

TEST_F(CameraTest, GlobalVectorsReadZeroUntilSet) {
    ShaderGlobals::clear();
    EXPECT_EQ(ShaderGlobals::getGlobalVector("_Offset"), Vec4(0.f));
    EXPECT_FALSE(ShaderGlobals::hasGlobalVector("_Offset"));
    ShaderGlobals::setGlobalVector("_Offset", {1.f, 2.f, 3.f, 4.f});
    ShaderGlobals::setGlobalVector("_Offset", {-18.f, -12.f, 0.f, 0.f});
    EXPECT_EQ(ShaderGlobals::getGlobalVector("_Offset"), Vec4(-18.f, -12.f, 0.f, 0.f));
    ShaderGlobals::clear();
}

}  // namespace
