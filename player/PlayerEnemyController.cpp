#include "player/PlayerEnemyController.h"

#include "engine/core/Log.h"

namespace {

constexpr float kNormalCamZ = -8.f;  // camera distance while the pursuer rests or hides
constexpr float kCloseCamZ = -10.f;  // pulled back to keep a closing pursuer in view

dl::Vec3 behind(float z) {
    return {0.f, 0.f, z};
}

}  // namespace

PlayerEnemyController::PlayerEnemyController() {
    registerMethod("moveBackToCamera", &PlayerEnemyController::moveBackToCamera);
}

void PlayerEnemyController::onCreate() {
    // The runner may give orders from its first contacts on.
    Static = this;
}

void PlayerEnemyController::onStart() {
    Static = this;
    currentEnemyState = PlayerEnemyStates::none;
    enemyTargetposition = behind(kRestZ);
}

void PlayerEnemyController::onFrame() {
    if (currentEnemyState == PlayerEnemyStates::chasing) {
        CamZPosition = kCloseCamZ;
        enemyTargetposition = behind(kChaseZ);
        // Every touch schedules its own return; the earliest ends the chase.
        invoke("moveBackToCamera", kChaseSeconds);
        currentEnemyState = PlayerEnemyStates::none;
    } else if (currentEnemyState == PlayerEnemyStates::attack) {
        dl::Log::line("play attack animation here");
        enemyTargetposition = behind(kAttackZ);
        CamZPosition = kCloseCamZ;
        trigger("attack");
        currentEnemyState = PlayerEnemyStates::none;
    }
    // A fixed step per frame, not per second.
    if (dl::Transform* model = enemy.get())
        model->setLocalPosition(
            dl::moveTowards(model->localPosition(), enemyTargetposition, enemySpeed));
}

void PlayerEnemyController::moveBackToCamera() {
    CamZPosition = kNormalCamZ;
    enemyTargetposition = behind(kRestZ);
}

void PlayerEnemyController::ResetToChase() {
    currentEnemyState = PlayerEnemyStates::none;
    trigger("Run");
    CamZPosition = kNormalCamZ;
    enemyTargetposition = behind(kRestZ);
}

void PlayerEnemyController::QuickHideEnemy() {
    CamZPosition = kNormalCamZ;
    if (dl::Transform* model = enemy.get()) model->setLocalPosition(behind(kHiddenZ));
    enemyTargetposition = behind(kHiddenZ);
}

void PlayerEnemyController::trigger(const char* name) {
    if (enemyAnims) enemyAnims->setTrigger(name);
}
