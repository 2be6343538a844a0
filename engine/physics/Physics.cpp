/*
 * Passes ray casts on to the current physics subsystem and keeps gravity and the ignored layer
 * pairs in one set of settings for the whole program. The settings can be read and changed without
 * a subsystem.
 */
#include "engine/physics/Physics.h"

#include <bitset>

#include "engine/physics/PhysicsSubsystem.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace dl {

namespace {

struct Settings {
    Vec3 gravity{0.f, -9.81f, 0.f};
    std::bitset<kLayerCount * kLayerCount> ignored;
};

Settings& settings() {
    static Settings s;
    return s;
}

bool validLayer(int layer) {
    return layer >= 0 && layer < kLayerCount;
}

}  // namespace

bool Physics::raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask) {
    PhysicsSubsystem* physics = PhysicsSubsystem::current();
    if (!physics) return false;
    return physics->world().raycast(origin, direction, hit, maxDistance, mask);
}

// Both orders are written so that layersCollide needs to read only one: layers 1 and 2 set bits 34
// and 65. An invalid layer is ignored, as its index could land on another pair's bit.
void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    if (!validLayer(a) || !validLayer(b)) return;
    settings().ignored.set(static_cast<std::size_t>(a * kLayerCount + b), ignore);
    settings().ignored.set(static_cast<std::size_t>(b * kLayerCount + a), ignore);
}

bool Physics::layersCollide(int a, int b) {
    // A pair outside the range can never have been ignored, so it counts as colliding.
    if (!validLayer(a) || !validLayer(b)) return true;
    return !settings().ignored.test(static_cast<std::size_t>(a * kLayerCount + b));
}

Vec3 Physics::gravity() {
    return settings().gravity;
}
void Physics::setGravity(const Vec3& gravity) {
    settings().gravity = gravity;
}

void Physics::resetSettings() {
    settings() = Settings{};
}

}  // namespace dl
