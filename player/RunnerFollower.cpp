/*
 * Copies the target's x and z, but not its height.
 */
#include "player/RunnerFollower.h"

void RunnerFollower::follow() {
    // With no target, the object stays put.
    if (!target) return;
    const dl::Vec3 at = target->position();
    transform().setPosition({at.x, groundHeight, at.z});
}
