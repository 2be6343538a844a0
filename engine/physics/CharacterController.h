#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

namespace dl {

// An upright capsule moved by explicit displacements. move() sweeps the capsule, slides it
// along solid colliders and writes the object's position; triggers never block it but are
// entered along the whole swept path. The capsule always stands along world y, whatever
// the object's rotation; the position written is the object's, so teleporting the
// transform between moves is simply where the next move starts.
//
// Each solid touched during a move is reported once to the behaviours of the controller's
// object (onControllerHit) before move() returns.
class CharacterController final : public Collider {
  public:
    CharacterController() = default;
    CharacterController(float radius, float height, const Vec3& centre = Vec3{0.f});

    float radius() const { return radius_; }
    void setRadius(float radius);
    // Full height of the capsule, caps included; changed at run time when rolling.
    float height() const { return height_; }
    void setHeight(float height);
    // Gap kept between the capsule and what it touches; contacts within it still count.
    float skinWidth() const { return skinWidth_; }
    void setSkinWidth(float width) { skinWidth_ = width; }
    // Steepest ground (degrees from horizontal) that counts as standing on.
    float slopeLimit() const { return slopeLimit_; }
    void setSlopeLimit(float degrees) { slopeLimit_ = degrees; }
    // Ledges up to this height are climbed by a sideways move.
    float stepOffset() const { return stepOffset_; }
    void setStepOffset(float height) { stepOffset_ = height; }

    // Moves by the displacement (world units, not per second). Without a physics world
    // the object is moved freely and nothing is touched.
    CollisionFlags move(const Vec3& displacement);
    // Whether the last move ended with ground below within the slope limit.
    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    // The displacement the last move really made, per second of the step it was made in.
    Vec3 velocity() const { return velocity_; }

    // A controller is always solid.
    void setTrigger(bool) override {}
    Kind kind() const override { return Kind::Controller; }

  private:
    friend class ControllerMover;
    float radius_ = 0.5f;
    float height_ = 2.f;
    float skinWidth_ = 0.01f;
    float slopeLimit_ = 45.f;
    float stepOffset_ = 0.3f;
    bool grounded_ = false;
    CollisionFlags flags_ = CollisionFlags::None;
    Vec3 velocity_{0.f};
};

}  // namespace dl
