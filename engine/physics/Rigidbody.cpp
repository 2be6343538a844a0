/*
 * Keeps a body's settings and its place in ColliderRegistry; a setter that takes effect raises
 * settingsVersion_, so a reader can spot changes by comparing numbers.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/internal/ColliderRegistry.h"

namespace dl {

Rigidbody::~Rigidbody() {
    ColliderRegistry::remove(*this);
}

void Rigidbody::setMass(float mass) {
    mass_ = mass > 0.f ? mass : 1e-7f;  // a massless body would divide by zero
    ++settingsVersion_;
}

void Rigidbody::setUseGravity(bool on) {
    useGravity_ = on;
    ++settingsVersion_;
}

void Rigidbody::setKinematic(bool on) {
    if (isKinematic_ == on) return;
    isKinematic_ = on;
    ++settingsVersion_;
    // A change of kind can alter which colliders belong to the body.
    ColliderRegistry::structureChanged();
}

void Rigidbody::setVelocity(const Vec3& velocity) {
    velocity_ = velocity;
    ++settingsVersion_;
}

void Rigidbody::onEnable() {
    ColliderRegistry::add(*this);
}
void Rigidbody::onDisable() {
    ColliderRegistry::remove(*this);
}

}  // namespace dl
