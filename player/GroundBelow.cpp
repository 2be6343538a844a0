#include "player/GroundBelow.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {
constexpr int kTriggersLookedThrough = 3;
constexpr float kPastTrigger = 0.01f;  // each further ray starts just below the trigger it met
}  // namespace

std::optional<float> solidGroundBelow(const dl::Vec3& from, float reach) {
    const dl::Vec3 down{0.f, -1.f, 0.f};
    dl::Vec3 origin = from;
    float travelled = 0.f;
    for (int ray = 0; ray <= kTriggersLookedThrough && travelled < reach; ++ray) {
        dl::RaycastHit hit;
        if (!dl::Physics::raycast(origin, down, hit, reach - travelled)) return std::nullopt;
        travelled += hit.distance;
        if (!hit.collider->isTrigger()) return travelled;
        origin = hit.point + down * kPastTrigger;
        travelled += kPastTrigger;
    }
    return std::nullopt;
}
