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

// How far below the feet the first solid surface lies, looking through triggers (a barrel, a
// pad, a lane marker) on the way down; 0 when there is none within reach.
float groundBelow(const dl::Vec3& feet) {
    dl::Vec3 from = feet + dl::Vec3(0.f, kRayLift, 0.f);
    float travelled = 0.f;
    for (int tries = 0; tries < 4; ++tries) {
        dl::RaycastHit hit;
        if (!dl::Physics::raycast(from, {0.f, -1.f, 0.f}, hit, kReach - travelled)) return 0.f;
        travelled += hit.distance;
        if (!hit.collider->isTrigger()) return std::max(0.f, travelled - kRayLift);
        constexpr float kPastIt = 0.01f;
        from = hit.point - dl::Vec3(0.f, kPastIt, 0.f);
        travelled += kPastIt;
    }
    return 0.f;
}

}  // namespace

void CrashRest::onAfterFrame() {
    PlayerController_QLMTone* r = runner.get();
    if (!r) return;
    float drop = 0.f;
    if (down(r->CurrentState)) drop = groundBelow(r->transform().position());
    transform().setLocalPosition({0.f, -drop, 0.f});
}
