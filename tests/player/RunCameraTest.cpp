/*
 * Moves a follow camera, a tilting camera holder and a sliding target by engine frames and checks
 * where each ends up. The follow camera keeps eased coordinates of its own, steers them towards
 * the runner plus an offset that depends on the mode, and writes them to its transform. The tilt
 * takes its goal from the acceleration fed to the input subsystem, and the slide runs to a mark
 * and then disables itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSubsystem.h"
#include "engine/render/ShaderGlobals.h"
#include "player/PlayerCamera.h"
#include "player/PlayerEnemyController.h"
#include "player/camTargetMovement.h"
#include "player/rotateCameraOnAcceleration_QLMTone.h"
#include "tests/support/CaseNames.h"

using dl::Vec3;
using Cam = PlayerCamera::Cam;

class RunCamera : public ::testing::Test {
  protected:
    RunCamera() {
        dl::ShaderGlobals::clear();
        runnerBody.transform().setPosition({2.f, 1.f, 50.f});
        camera.targetTrans = &runnerBody.transform();
        camera.thisTransform = &cameraBody.transform();
        camera.offset = {0.f, 3.f, 0.f};
        camera.flyModeOffset = {0.f, 4.f, 12.f};
        // Half of the gap per step keeps the expected positions easy to work out by hand.
        camera.camChangeSpeedX = camera.camChangeSpeedY = camera.camChangeSpeedZ = 0.5f;
        camera.flyCamChangeY = 0.25f;
        // None of the follow modes leads here, so a camera still at 9, 9, 9 has not been moved.
        // The easing starts from 0 and not from this position.
        cameraBody.transform().setPosition({9.f, 9.f, 9.f});
    }
    ~RunCamera() override { dl::ShaderGlobals::clear(); }

    void step() { engine.frame(0.02f); }  // one physics step

    dl::Engine engine;
    dl::SceneObject& runnerBody = dl::SceneObject::create("Runner");
    dl::SceneObject& cameraBody = dl::SceneObject::create("Camera");
    PlayerCamera& camera = cameraBody.addComponent<PlayerCamera>();
};

// One mode and the camera position expected after a single step. For NormalPursuerClose, x goes
// from 0 halfway to 2, giving 1; y halfway to 1 + 3, giving 2; z halfway to 50 - 8 = 42, giving
// 21.
struct FollowCase {
    const char* what;
    Cam mode;
    float pursuerCamZ;
    Vec3 expected;
};

class CameraModes : public RunCamera, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(CameraModes, FollowsPerStepAccordingToTheMode) {
    PlayerEnemyController& enemy =
        dl::SceneObject::create("Pursuer").addComponent<PlayerEnemyController>();
    // Set before the first step, because the distance behind the runner comes from the pursuer:
    // -10 instead of -8 makes z aim at 40 and reach 20.
    enemy.CamZPosition = GetParam().pursuerCamZ;
    camera.currentCam = GetParam().mode;
    step();
    EXPECT_EQ(PlayerCamera::Static.get(), &camera);
    Vec3 at = cameraBody.transform().position();
    EXPECT_NEAR(at.x, GetParam().expected.x, 1e-4f);
    EXPECT_NEAR(at.y, GetParam().expected.y, 1e-4f);
    EXPECT_NEAR(at.z, GetParam().expected.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraModes,
    ::testing::Values(FollowCase{"NormalPursuerClose", Cam::NormalCam, -8.f, {1.f, 2.f, 21.f}},
                      FollowCase{"NormalPursuerBack", Cam::NormalCam, -10.f, {1.f, 2.f, 20.f}},
                      // x halfway, y a quarter of the way to 4 plus 4, z locked 12 behind
                      FollowCase{"Flight", Cam::flyModeCam, -8.f, {1.f, 5.f, 38.f}},
                      FollowCase{"Starting", Cam::StartingCam, -8.f, {9.f, 9.f, 9.f}},
                      FollowCase{"None", Cam::none, -8.f, {9.f, 9.f, 9.f}}),
    dl::test::byWhat);

TEST_F(RunCamera, EasesBackFromTheFlightDistance) {
    camera.currentCam = Cam::flyModeCam;
    // The runner stands still, so z stays at 50 - 12 = 38 throughout. Leaving flight must ease on
    // from that value instead of jumping to the normal distance.
    for (int i = 0; i < 40; ++i) step();
    EXPECT_NEAR(camera.camPositionZ, 38.f, 1e-3f);
    camera.currentCam = Cam::NormalCam;
    step();
    // Without a pursuer the camera rests 8 behind: halfway from 38 to 42.
    EXPECT_NEAR(cameraBody.transform().position().z, 40.f, 1e-3f);
}

TEST_F(RunCamera, NoRunnerNoMove) {
    camera.targetTrans = nullptr;
    step();
    EXPECT_EQ(cameraBody.transform().position(), Vec3(9.f));
}

class CameraTilt : public ::testing::Test {
  protected:
    CameraTilt() { engine.addSubsystem(input); }

    dl::Engine engine;
    dl::InputSubsystem input;
    dl::SceneObject& holder = dl::SceneObject::create("CameraHolder");
    rotateCameraOnAcceleration_QLMTone& tilt =
        holder.addComponent<rotateCameraOnAcceleration_QLMTone>();
};

TEST_F(CameraTilt, DecaysTowardsLevelWhenHeldFlat) {
    engine.frame(0.f);
    tilt.target = 3.f;
    engine.frame(0.1f);
    EXPECT_NEAR(tilt.target, 3.f * (1.f - 0.01f), 1e-5f);  // 0.1 x 0.1 s of the gap
    // Each frame keeps 0.99 of the value, so after 3000 frames next to nothing is left, and it
    // approaches 0 without crossing it.
    for (int i = 0; i < 3000; ++i) engine.frame(0.1f);
    EXPECT_LT(tilt.target, 0.01f);
    EXPECT_GE(tilt.target, 0.f);
}

TEST_F(CameraTilt, FullSidewaysTiltDriftsTowardsPitchMinusFiveAndYawTwentyFive) {
    // Pushed once only: the reading stays in force for all the frames that follow.
    input.push(dl::InputEvent::accelerationOf({1.f, 0.f, 0.f}));
    for (int i = 0; i < 3000; ++i) engine.frame(0.1f);
    EXPECT_NEAR(tilt.target, 5.f, 1e-3f);
    Vec3 euler = holder.transform().eulerAngles();
    // Euler angles are reported from 0 to 360, so a pitch of -5 reads as 355.
    EXPECT_NEAR(euler.x, 355.f, 1e-2f);
    EXPECT_NEAR(euler.y, 25.f, 1e-2f);
}

TEST(CameraSlide, ReachesItsMarkAtItsSpeedAndSwitchesOff) {
    dl::Engine engine;
    dl::SceneObject& mover = dl::SceneObject::create("Slide");
    camTargetMovement& slide = mover.addComponent<camTargetMovement>();
    slide.targetPosition = {0.f, 0.f, 1.f};
    slide.speed = 2.f;
    engine.frame(0.25f);
    // A speed of 2 for 0.25 s covers 0.5, half the way. The second frame covers the rest, lands
    // exactly on the mark and switches the component off in that same frame.
    EXPECT_NEAR(mover.transform().localPosition().z, 0.5f, 1e-5f);
    EXPECT_TRUE(slide.enabled());
    engine.frame(0.25f);
    EXPECT_EQ(mover.transform().localPosition(), Vec3(0.f, 0.f, 1.f));
    EXPECT_FALSE(slide.enabled());
}
