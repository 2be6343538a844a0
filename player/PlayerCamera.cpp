#include "player/PlayerCamera.h"

#include "engine/core/Transform.h"
#include "links/RunLinks.h"
#include "player/PlayerEnemyController.h"

namespace {
// The pursuer's resting camera distance, used when the scene has no pursuer.
constexpr float kRestingCamZ = -8.f;

float enemyCamZ() {
    if (PlayerEnemyController* enemy = runlinks::find<PlayerEnemyController>())
        return enemy->CamZPosition;
    return kRestingCamZ;
}
}  // namespace

void PlayerCamera::onCreate() {
    Static = this;
}

void PlayerCamera::onPhysicsStep() {
    if (!targetTrans) return;
    dl::Vec3 runner = targetTrans->position();
    if (currentCam == Cam::NormalCam) followNormal(runner);
    if (currentCam == Cam::flyModeCam) followInFlight(runner);
    // StartingCam and none leave the camera where the scene put it.
}

void PlayerCamera::followNormal(const dl::Vec3& runner) {
    camPositionX = dl::lerp(camPositionX, runner.x, camChangeSpeedX);
    camPositionY = dl::lerp(camPositionY, runner.y + offset.y, camChangeSpeedY);
    // 8 units behind at rest, 10 while the pursuer closes in or attacks.
    camPositionZ = dl::lerp(camPositionZ, runner.z + enemyCamZ(), camChangeSpeedZ);
    if (thisTransform) thisTransform->setPosition({camPositionX, camPositionY, camPositionZ});
}

void PlayerCamera::followInFlight(const dl::Vec3& runner) {
    camPositionX = dl::lerp(camPositionX, runner.x, camChangeSpeedX);
    camPositionY = dl::lerp(camPositionY, runner.y + offset.y, flyCamChangeY);
    // Kept smoothed so the view eases back when the flight ends; the camera itself is locked
    // exactly flyModeOffset.z behind while flying.
    camPositionZ = dl::lerp(camPositionZ, runner.z - flyModeOffset.z, camChangeSpeedZ);
    if (thisTransform)
        thisTransform->setPosition(
            {camPositionX, camPositionY + flyModeOffset.y, runner.z - flyModeOffset.z});
}
