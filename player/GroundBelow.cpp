/*
 * Measures the drop to solid ground by casting rays straight down, each starting just past the
 * collider the last one met.
 */
#include "player/GroundBelow.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {
constexpr int kCollidersLookedThrough = 3;
constexpr float kPastCollider = 0.01f;  // each further ray starts just below the one it met
}  // namespace

std::optional<float> solidGroundBelow(const dl::Vec3& from, float reach) {
    bool passed = false;
    return solidGroundBelow(from, reach, nullptr, passed);
}

std::optional<float> solidGroundBelow(const dl::Vec3& from, float reach,
                                      const std::function<bool(const dl::Collider&)>& passes,
                                      bool& passed) {
    const dl::Vec3 down{0.f, -1.f, 0.f};
    dl::Vec3 origin = from;
    float travelled = 0.f;
    // Four rays at most, so ground under a fourth passable collider is not found. With a trigger 1
    // below and ground 2 below, the sum is 1 + 0.01 + 0.99 = 2.
    for (int ray = 0; ray <= kCollidersLookedThrough && travelled < reach; ++ray) {
        dl::RaycastHit hit;
        if (!dl::Physics::raycast(origin, down, hit, reach - travelled)) return std::nullopt;
        travelled += hit.distance;
        const bool passable = passes && passes(*hit.collider);
        // Only ever raised here, so the caller must start it at false.
        passed = passed || passable;
        if (!hit.collider->isTrigger() && !passable) return travelled;
        origin = hit.point + down * kPastCollider;
        travelled += kPastCollider;
    }
    return std::nullopt;
}
