/*
 * Resets the statics shared through the class; the per-object indicator flags keep their values.
 */
#include "links/RunnerLink.h"

void RunnerLink::resetStatics() {
    thisPosition = dl::Vec3{0.f};
    doubleJump = false;
    powerJump = false;
    isBarrelBroken = false;
    isPotBroken = false;
    switchOnMagnetPower.clear();
    switchOFFMagnetPower.clear();
    gameEnded.clear();
    DestroyUpCoins.clear();
}
