#include "scenes/run/CrashRest.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "player/PlayerController_QLMTone.h"

namespace {

// The ray starts a little above the feet, inside the runner's own capsule, which it skips.
constexpr float kRayLift = 0.1f;
constexpr float kReach = 12.f;

bool down(PlayerStates s) {
    return s == PlayerStates::PlayerDead || s == PlayerStates::empty;
}

}  // namespace

void CrashRest::onAfterFrame() {
    PlayerController_QLMTone* r = runner.get();
    if (!r) return;
    float drop = 0.f;
    if (down(r->CurrentState)) {
        dl::Vec3 from = r->transform().position() + dl::Vec3(0.f, kRayLift, 0.f);
        dl::RaycastHit hit;
        if (dl::Physics::raycast(from, {0.f, -1.f, 0.f}, hit, kReach) && !hit.collider->isTrigger())
            drop = std::max(0.f, hit.distance - kRayLift);
    }
    transform().setLocalPosition({0.f, -drop, 0.f});
}
