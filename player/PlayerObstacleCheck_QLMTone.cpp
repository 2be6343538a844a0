/*
 * Tells whether the lane to the left or right is blocked, by casting a ray from the runner's
 * position and testing the tag of what it meets.
 */
#include "player/PlayerObstacleCheck_QLMTone.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {
const dl::Vec3 kWorldLeft{-1.f, 0.f, 0.f};
const dl::Vec3 kWorldRight{1.f, 0.f, 0.f};
}  // namespace

void PlayerObstacleCheck_QLMTone::onStart() {
    thisTrans = &transform();
}

dl::Vec3 PlayerObstacleCheck_QLMTone::probePosition() const {
    // onStart points thisTrans at this same transform, so a check made before it still has a valid
    // origin.
    return thisTrans ? thisTrans->position() : transform().position();
}

bool PlayerObstacleCheck_QLMTone::CheckLeftSide() {
    return blockedAlong(probePosition(), kWorldLeft);
}

bool PlayerObstacleCheck_QLMTone::CheckRightSide() {
    return blockedAlong(probePosition() + charPositionOffset, kWorldRight);
}

// World axes, not the runner's facing; only the nearest collider on the ray decides.
bool PlayerObstacleCheck_QLMTone::blockedAlong(const dl::Vec3& origin, const dl::Vec3& direction) {
    // Both sides share the hit member, so a miss returns before reading what an earlier ray may
    // have left there.
    if (!dl::Physics::raycast(origin, direction, hit, kProbeLength)) return false;
    return hit.collider && hit.object().tagContains("Obstacle");
}
