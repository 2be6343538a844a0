#pragma once

// Private to the physics module: what the simulation keeps for each collider and body.
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <LinearMath/btVector3.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace dl {

class CharacterController;
class Rigidbody;
class Transform;
struct BodyEntry;

// The volume's measures after the object's scale, for exact containment tests.
struct ShapeMeasures {
    Vec3 halfExtents{0.f};    // box
    float radius = 0.f;       // sphere, capsule
    float halfSegment = 0.f;  // capsule: half the distance between the cap centres
};

// Tag stored in btCollisionObject::getUserIndex() to tell what the user pointer holds.
enum class SimTag : int { Collider = 1, Body = 2 };

struct ColliderEntry {
    Collider* collider = nullptr;  // valid while the entry exists (the registry says so)
    const Transform* transform = nullptr;
    Ref<Collider> ref;
    std::uint64_t serial = 0;
    Collider::Kind kind = Collider::Kind::Box;
    bool trigger = false;
    bool dead = false;  // being destroyed: out of the simulation, waiting to be unregistered
    // Resting far from the focus: its object is out of Bullet's world (see PhysicsWorld's
    // reach) until it comes near, moves, or a query reaches it. `farLo`/`farHi` is then the
    // box Bullet would keep for it, in simulation coordinates.
    bool far = false;
    btVector3 farLo{0.f, 0.f, 0.f}, farHi{0.f, 0.f, 0.f};
    bool awake = false;  // on the world's list of the moving and the body-backed
    // Its transform changed after it was added, within the last second of steps.
    bool moving = false;
    std::uint64_t movedAtStep = 0;

    std::unique_ptr<btCollisionShape> shape;
    ShapeMeasures measures;
    // Standalone object; null while the collider is a part of a simulated body.
    std::unique_ptr<btCollisionObject> object;
    BodyEntry* body = nullptr;
    int child = -1;

    Rigidbody* rigidbody = nullptr;             // attached, kinematic or not
    CharacterController* controller = nullptr;  // attached (the controller itself included)
    Transform* parent = nullptr;                // parent seen when attachments were worked out
    std::uint64_t transformVersion = 0;
    std::uint64_t shapeVersion = 0;
    Vec3 scale{1.f};

    btTransform pose = btTransform::getIdentity();  // simulation coordinates
    Vec3 stepStart{0.f};  // world position at the last physics step, for swept contacts
    bool hasStepStart = false;

    // Moves with a controller or a rigid body: meets other triggers too.
    bool bodyBacked() const { return rigidbody || controller; }
    // Looks for contacts itself. A plain trigger never does, even when moved (a spinning or
    // flying coin): it waits to be met.
    bool active() const { return bodyBacked() || (moving && !trigger); }
    bool isController() const { return kind == Collider::Kind::Controller; }
};

struct BodyEntry {
    Rigidbody* rigidbody = nullptr;
    Ref<Rigidbody> ref;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> placeholder;  // for a body without solid colliders
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderEntry*> children;
    std::uint64_t writtenVersion = 0;  // transform version after the body last wrote its pose
    std::uint64_t settingsVersion = 0;
    bool rebuild = true;
    bool seen = false;
};

}  // namespace dl
