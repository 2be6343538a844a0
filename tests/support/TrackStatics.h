#pragma once

// The statics the track's behaviours share, and the runner's statics they read, back to a
// fresh process's values, so that one test's run does not leak into the next.
#include "engine/core/Math.h"
#include "player/PlayerController_QLMTone.h"
#include "player/ShurikenController.h"
#include "track/GameControllerQLMTONE.h"
#include "track/ObstacleGeneratorQLMTone.h"
#include "track/RandomPowerUpSelect.h"
#include "track/coinControl.h"

namespace dl::test {

inline void resetTrackStatics() {
    GameControllerQLMTONE::Static.reset();
    GameControllerQLMTONE::onGameStateChange.clear();
    GameControllerQLMTONE::ShowADD.clear();
    ObstacleGeneratorQLMTone::Static.reset();
    RandomPowerUpSelect::canGivePowerUps = false;
    RandomPowerUpSelect::lasTime = 0.f;
    RandomPowerUpSelect::ObjectCount = 0;
    RandomPowerUpSelect::lasTimeScene = 0;
    coinControl::turnCount = 0;
    coinControl::isONMagetPower = false;
    PlayerController_QLMTone::thisPosition = Vec3{0.f};
    PlayerController_QLMTone::doubleJump = false;
    PlayerController_QLMTone::powerJump = false;
    PlayerController_QLMTone::isBarrelBroken = false;
    PlayerController_QLMTone::isPotBroken = false;
    PlayerController_QLMTone::switchOnMagnetPower.clear();
    PlayerController_QLMTone::switchOFFMagnetPower.clear();
    PlayerController_QLMTone::gameEnded.clear();
    PlayerController_QLMTone::DestroyUpCoins.clear();
    ShurikenController::brokenBarrrel = Vec3{0.f};
    ShurikenController::brokenPot = Vec3{0.f};
}

}  // namespace dl::test
