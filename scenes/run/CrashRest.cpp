#include "scenes/run/CrashRest.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "player/GroundBelow.h"
#include "player/PlayerController_QLMTone.h"

namespace {

// The ray starts a little above the feet, inside the runner's own capsule, which it skips.
constexpr float kRayLift = 0.1f;
constexpr float kReach = 12.f;

bool down(PlayerStates s) {
    return s == PlayerStates::PlayerDead || s == PlayerStates::empty;
}

// How far below the feet the first solid surface lies; 0 when there is none within reach.
float groundBelow(const dl::Vec3& feet) {
    std::optional<float> drop = solidGroundBelow(feet + dl::Vec3(0.f, kRayLift, 0.f), kReach);
    return drop ? std::max(0.f, *drop - kRayLift) : 0.f;
}

}  // namespace

void CrashRest::onAfterFrame() {
    PlayerController_QLMTone* r = runner.get();
    if (!r) return;
    float drop = 0.f;
    if (down(r->CurrentState)) drop = groundBelow(r->transform().position());
    transform().setLocalPosition({0.f, -drop, 0.f});
}
