#pragma once

// Private to the physics module: who hears about which contact, step by step.
#include <LinearMath/btVector3.h>

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace dl {

class PhysicsWorld;

// Two colliders touching in this step; a was registered before b.
struct ContactPair {
    Ref<Collider> a, b;
    bool trigger = false;
    btVector3 point{0.f, 0.f, 0.f};
    btVector3 normal{0.f, 0.f, 0.f};  // from b towards a
};

// Each pair is heard by both colliders' objects and by the objects of the rigid body or
// controller each collider moves with. An object hears one enter per other collider it
// starts touching through any of its colliders (a runner whose capsule and trigger child
// both reach a coin hears it once) and one leave when the last of them stops. Nothing is
// sent to, or about, anything switched off or being destroyed.
class ContactNotices {
  public:
    explicit ContactNotices(PhysicsWorld& world) : world_(world) {}

    // The step's touching pairs, in a stable order; sends the step's notices.
    void update(const std::vector<ContactPair>& pairs);

    // Who hears what: the receiver, the other collider, trigger or not.
    using Key = std::tuple<std::uint64_t, std::uint64_t, bool>;
    struct Listen {
        ObjectRef receiver;
        Ref<Collider> self;  // the receiver's side of the first pair that made it hear
        Ref<Collider> other;
        bool trigger = false;
        btVector3 point{0.f, 0.f, 0.f};
        btVector3 normal{0.f, 0.f, 0.f};  // towards self
    };
    using Listens = std::vector<std::pair<Key, Listen>>;

  private:
    static Listens listens(const std::vector<ContactPair>& pairs);
    void send(const Listen& listen, bool enter);

    PhysicsWorld& world_;
    Listens previous_;
};

}  // namespace dl
