#pragma once

// The statics the track's behaviours share, and the runner's and the weapon's statics they read
// (kept on their links), back to a fresh process's values, so that one test's run does not leak
// into the next.
#include "links/RunnerLink.h"
#include "links/WeaponLink.h"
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
    RunnerLink::resetStatics();
    WeaponLink::resetStatics();
}

}  // namespace dl::test
