#include "player/CrashRest.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "player/GroundBelow.h"
#include "player/PlayerController_QLMTone.h"
#include "track/ObstacleMoving.h"
#include "track/ObstacleMoving_Cart.h"

namespace {

// The ray starts a little above the feet, inside the runner's own capsule, which it skips.
constexpr float kRayLift = 0.1f;
constexpr float kReach = 12.f;
constexpr float kKneeHeight = 0.5f;
constexpr float kRayBack = 1.f;

bool down(PlayerStates s) {
    return s == PlayerStates::PlayerDead || s == PlayerStates::empty;
}

bool drivesOn(const dl::Collider& collider) {
    const dl::SceneObject& o = collider.object();
    return o.getComponentInParent<ObstacleMoving_Cart>() || o.getComponentInParent<ObstacleMoving>();
}

struct Ground {
    float drop = 0.f;         // how far below the feet
    bool underMover = false;  // a cart or sled was passed on the way down
};

// The first surface below the feet to lie on, looking through triggers (a barrel, a pad, a
// lane marker) and through carts and sleds, which drive on; a drop of 0 when there is none
// within reach.
Ground groundBelow(const dl::Vec3& feet) {
    Ground ground;
    const std::optional<float> drop = solidGroundBelow(feet + dl::Vec3(0.f, kRayLift, 0.f), kReach,
                                                       drivesOn, ground.underMover);
    ground.drop = drop ? std::max(0.f, *drop - kRayLift) : 0.f;
    return ground;
}

// Whether a cart or sled is what the runner ran into: one right ahead at knee height, or
// under the feet. The ray starts a little behind, since the cart may already overlap them.
bool hitByMover(const dl::Vec3& feet) {
    const Ground ground = groundBelow(feet);
    if (ground.underMover) return true;
    dl::RaycastHit hit;
    const dl::Vec3 knee = feet + dl::Vec3(0.f, kKneeHeight - ground.drop, -kRayBack);
    return dl::Physics::raycast(knee, {0.f, 0.f, 1.f}, hit, CrashRest::kLookAhead + kRayBack) &&
           !hit.collider->isTrigger() && drivesOn(*hit.collider);
}

}  // namespace

void CrashRest::fellThisFrame(PlayerController_QLMTone& r) {
    const dl::Vec3 feet = r.transform().position();
    asideTarget_ = 0.f;
    // Towards the middle of the track; from the middle lane, to the right.
    if (hitByMover(feet)) asideTarget_ = feet.x > 0.5f ? -kAside : kAside;
}

void CrashRest::onAfterFrame() {
    PlayerController_QLMTone* r = runner.get();
    if (!r) return;
    const bool isDown = down(r->CurrentState);
    if (isDown && !down_) fellThisFrame(*r);
    down_ = isDown;
    if (!isDown) asideTarget_ = 0.f;
    aside_ = dl::moveTowards(aside_, asideTarget_, kAsideSpeed * dl::Time::deltaTime());
    float drop = 0.f;
    if (isDown) drop = groundBelow(r->transform().position() + dl::Vec3(aside_, 0.f, 0.f)).drop;
    transform().setLocalPosition({aside_, -drop, 0.f});
}
