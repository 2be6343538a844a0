#pragma once

// Private to the physics module: which colliders touch, step by step, and the notices.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/internal/ColliderEntry.h"
#include "engine/physics/internal/ContactNotices.h"

namespace dl {

class PhysicsWorld;

// Each step the pairs touching now are found afresh: queries around the moving colliders,
// plus what controller moves and moving colliders swept through since the last step. The
// notices (enter, leave, collide) follow from comparing them with the last step's.
class ContactTracker {
  public:
    explicit ContactTracker(PhysicsWorld& world);

    // A controller's move swept through a trigger (called during the move).
    void noteSwept(ColliderEntry& mover, ColliderEntry& other, const btVector3& point);
    // Whether the two may meet at all, by the pairing rules.
    static bool watched(const ColliderEntry& a, const ColliderEntry& b);
    void update();

  private:
    using Pair = ContactPair;
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    void gather(ColliderEntry& entry);
    void gatherSwept(ColliderEntry& entry);
    void keepResting();
    void add(ColliderEntry& x, ColliderEntry& y, const btVector3& point,
             const btVector3& normalToX);
    static Pair& record(std::map<Key, Pair>& pairs, ColliderEntry& x, ColliderEntry& y,
                        const btVector3& point);

    PhysicsWorld& world_;
    std::map<Key, Pair> current_;
    std::map<Key, Pair> previous_;
    std::map<Key, Pair> swept_;
    ContactNotices notices_;
};

}  // namespace dl
