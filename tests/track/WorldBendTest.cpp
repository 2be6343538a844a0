/*
 * Steps the world bend frame by frame and checks the offset it publishes to the shaders against
 * its own target and current values. The shader globals outlive a test, so they are cleared before
 * and after each one.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ShaderGlobals.h"
#include "track/curverSetter.h"

using dl::Vec4;

class WorldBend : public ::testing::Test {
  protected:
    WorldBend() { dl::ShaderGlobals::clear(); }
    ~WorldBend() override { dl::ShaderGlobals::clear(); }

    Vec4 published() const { return dl::ShaderGlobals::getGlobalVector("_Offset"); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(dl::Engine::kHeadlessFrame);
    }

    // Must stay above bend: members are built in declaration order, and the engine has to exist
    // before the scene object.
    dl::Engine engine;
    curverSetter& bend = dl::SceneObject::create("GameController").addComponent<curverSetter>();
};

TEST_F(WorldBend, ReachesTheFirstBendInAbout540Frames) {
    // 530 × 0.04 = 21.2, just short of the 21.63 length of (18, -12).
    frames(530);
    EXPECT_NE(published(), Vec4(18.f, -12.f, 0.f, 0.f));
    frames(15);  // 21.63 / 0.04 = 541 frames in all
    EXPECT_EQ(published(), Vec4(18.f, -12.f, 0.f, 0.f));
}

TEST_F(WorldBend, SwingsEveryThirtySecondsForItsWholeLife) {
    frames(30 * 60 + 5);
    EXPECT_EQ(bend.targetCurveVector, Vec4(-18.f, -12.f, 0.f, 0.f));
    frames(890);
    EXPECT_GT(published().x, -18.f);  // 36 units at 0.04 a frame: 900 frames
    frames(20);
    EXPECT_EQ(published(), Vec4(-18.f, -12.f, 0.f, 0.f));
    // About 75 s in all: past the second swing at 60 s, before a third at 90 s.
    frames(30 * 60);
    EXPECT_EQ(bend.targetCurveVector, Vec4(18.f, -12.f, 0.f, 0.f));
}

TEST_F(WorldBend, DisabledShowsAStraightWorldAndReenablingRestoresTheBend) {
    frames(100);
    Vec4 bent = published();
    ASSERT_GT(bent.x, 2.f);
    bend.setEnabled(false);
    EXPECT_EQ(published(), Vec4(0.f));
    frames(50);
    EXPECT_EQ(published(), Vec4(0.f));
    EXPECT_EQ(bend.curveOffsetValues, bent);
    bend.setEnabled(true);
    // One step from the kept value shows that the bend resumes there instead of growing again from
    // zero.
    frames(1);
    Vec4 step = published() - bent;
    EXPECT_NEAR(glm::length(step), 0.04f, 1e-5f);
}
