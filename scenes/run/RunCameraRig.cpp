#include "scenes/run/RunCameraRig.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "player/CameraFraming.h"
#include "player/PlayerCamera.h"
#include "player/PlayerController_QLMTone.h"
#include "player/rotateCameraOnAcceleration_QLMTone.h"
#include "track/WorldLookBlender.h"

namespace dl {
namespace {

void placeFollower(PlayerCamera& follow, Transform& rig, Transform& runner) {
    follow.targetTrans = &runner;
    follow.thisTransform = &rig;
    follow.offset = {0.f, RunCameraPlacement::kHeight, -RunCameraPlacement::kBehind};
    // In flight the camera rides 2 units above its normal height over the runner, 11 behind.
    follow.flyModeOffset = {0.f, 2.f, 11.f};
    // Per physics step: across and up gently; along the track nearly locked, since a slow
    // factor there would leave the camera trailing further behind the faster the runner gets.
    follow.camChangeSpeedX = 0.15f;
    follow.camChangeSpeedY = 0.1f;
    follow.flyCamChangeY = 0.05f;
    follow.camChangeSpeedZ = 0.5f;
    follow.currentCam = PlayerCamera::Cam::NormalCam;
    // Start where the smoothing would settle, so the camera does not swoop in from the origin.
    const Vec3 start = rig.position();
    follow.camPositionX = start.x;
    follow.camPositionY = start.y;
    follow.camPositionZ = start.z;
}

}  // namespace

SceneObject& buildRunCamera(SceneObject& player, const WorldContent& content,
                            const std::array<WorldLook, 2>& looks) {
    // The follower moves the rig; the tilt turns the camera about the rig's own position.
    // (Tilting a parent left at the origin would swing the camera round the origin, by
    // metres once the run is far down the track.)
    SceneObject& rig = SceneObject::create("CameraRig");
    const Vec3 runner = player.transform().position();
    rig.transform().setPosition(
        runner + Vec3{0.f, RunCameraPlacement::kHeight, -RunCameraPlacement::kBehind});
    SceneObject& tilt = SceneObject::create("CameraTilt");
    tilt.transform().setParent(&rig.transform(), false);
    tilt.addComponent<rotateCameraOnAcceleration_QLMTone>();
    // What play sees (carts start, props and coins go when out of view) is judged from where
    // the follower and the tilt put the camera; the crash jolt, the stand-back and the
    // flight's look-down move the picture alone.
    SceneObject& sight = SceneObject::create("CameraSight");
    sight.transform().setParent(&tilt.transform(), false);
    sight.transform().setLocalEulerAngles({RunCameraPlacement::kPitch, 0.f, 0.f});
    SceneObject& cam = SceneObject::create("Main Camera");
    cam.setTag(Camera::kMainCameraTag);
    cam.transform().setParent(&tilt.transform(), false);
    cam.transform().setLocalEulerAngles({RunCameraPlacement::kPitch, 0.f, 0.f});
    auto& camera = cam.addComponent<Camera>();
    camera.sightFrom = &sight;
    camera.fieldOfView = 60.f;
    camera.farClip = 400.f;
    auto& blender = cam.addComponent<WorldLookBlender>();
    blender.looks = looks;
    blender.obstacles = content.obstacleMaterial;
    cam.addComponent<CameraFraming>().runner = player.getComponent<PlayerController_QLMTone>();
    placeFollower(rig.addComponent<PlayerCamera>(), rig.transform(), player.transform());
    return cam;
}

}  // namespace dl
