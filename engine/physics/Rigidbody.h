#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace dl {

// Makes its object (and the solid colliders on it and below it) a simulated body: gravity,
// forces and collisions move it, and each physics step writes its pose back to the
// transform. A kinematic body is moved by its transform only but still counts as a rigid
// body in contacts. May be added at run time; it takes over at the next physics step.
class Rigidbody final : public Component {
  public:
    Rigidbody() = default;
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float mass);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool on);

    // A force applied over the next physics step: the velocity changes by
    // force / mass × step time. Forces added before the body's first step wait for it.
    void addForce(const Vec3& force) { pendingForce_ += force; }
    Vec3 velocity() const { return velocity_; }
    void setVelocity(const Vec3& velocity);

    // Grows whenever mass, gravity use, kind or velocity is set from outside.
    std::uint64_t settingsVersion() const { return settingsVersion_; }
    // Stable order of registration (bodies are simulated in this order).
    std::uint64_t serial() const { return serial_; }

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    friend class RigidbodySync;
    friend class ColliderRegistry;
    float mass_ = 1.f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    Vec3 velocity_{0.f};
    Vec3 pendingForce_{0.f};
    std::uint64_t settingsVersion_ = 1;
    std::uint64_t serial_ = 0;  // registration order, which orders the simulation
};

}  // namespace dl
