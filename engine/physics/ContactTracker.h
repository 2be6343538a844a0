#pragma once

// Private to the physics module: which colliders touch, step by step, and the notices.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/ColliderEntry.h"

namespace dl {

class PhysicsWorld;

// Each step the pairs touching now are found afresh (queries around the moving colliders,
// plus what controller moves and moving colliders swept through since the last step) and
// compared with the last step's: new trigger pairs are entered, vanished ones left, new
// solid pairs collide. A pair whose side was switched off or destroyed ends silently.
class ContactTracker {
  public:
    explicit ContactTracker(PhysicsWorld& world);

    // A controller's move swept through a trigger (called during the move).
    void noteSwept(ColliderEntry& mover, ColliderEntry& other, const btVector3& point);
    // Whether the two may meet at all, by the pairing rules.
    static bool watched(const ColliderEntry& a, const ColliderEntry& b);
    void update();

  private:
    struct Pair {
        Ref<Collider> a, b;  // a has the lower serial
        bool trigger = false;
        btVector3 point{0.f, 0.f, 0.f};
        btVector3 normal{0.f, 0.f, 0.f};  // from b towards a
    };
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    void gather(ColliderEntry& entry);
    void gatherSwept(ColliderEntry& entry);
    void add(ColliderEntry& x, ColliderEntry& y, const btVector3& point,
             const btVector3& normalToX);
    void deliver(const std::vector<Pair>& entered, const std::vector<Pair>& left);

    PhysicsWorld& world_;
    std::map<Key, Pair> current_;
    std::map<Key, Pair> previous_;
    std::map<Key, Pair> swept_;
};

}  // namespace dl
