#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace dl {

class Rigidbody;
class CharacterController;

// A collision volume on a scene object. It follows its object's transform (parents and
// scale included) at every physics step, ray cast and controller move. A trigger blocks
// nothing and reports overlaps; a solid collider blocks controllers and rigid bodies.
// Switching it off (setEnabled, deactivating or destroying the object) ends its contacts
// without further notices.
class Collider : public Component {
  public:
    enum class Kind { Box, Sphere, Capsule, Controller };

    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    virtual void setTrigger(bool trigger);
    // Centre of the volume in the object's local space.
    Vec3 centre() const { return centre_; }
    void setCentre(const Vec3& centre);

    // The nearest enabled rigid body on this object or above it; null when none.
    Rigidbody* attachedRigidbody() const;
    // The character controller this collider moves with (on this object or above it).
    CharacterController* attachedController() const;

    virtual Kind kind() const = 0;
    // Grows on every change of size, centre or trigger flag (read by the physics world).
    std::uint64_t shapeVersion() const { return shapeVersion_; }
    // Stable order of registration, used to keep contact notices deterministic.
    std::uint64_t serial() const { return serial_; }

  protected:
    Collider() = default;
    void shapeChanged();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend class ColliderRegistry;
    bool isTrigger_ = false;
    Vec3 centre_{0.f};
    std::uint64_t shapeVersion_ = 1;
    std::uint64_t serial_ = 0;
    int registryIndex_ = -1;
};

}  // namespace dl
