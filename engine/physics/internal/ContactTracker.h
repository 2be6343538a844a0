#pragma once

// Private to the physics module: which colliders touch, step by step, and the notices.
#include <cstdint>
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
    // Pairs by key, in key order. A step holds a handful: a sorted list kept from step to
    // step costs less than a tree's nodes made afresh.
    using Pairs = std::vector<std::pair<Key, Pair>>;
    static Pairs::iterator find(Pairs& pairs, const Key& key);
    static bool has(const Pairs& pairs, const Key& key);
    // The pair under the key, added (default) if missing.
    static Pair& at(Pairs& pairs, const Key& key);

    void gather(ColliderEntry& entry);
    void gatherSwept(ColliderEntry& entry);
    void keepResting();
    void add(ColliderEntry& x, ColliderEntry& y, const btVector3& point,
             const btVector3& normalToX);
    static Pair& record(Pairs& pairs, ColliderEntry& x, ColliderEntry& y, const btVector3& point);

    PhysicsWorld& world_;
    Pairs current_;
    Pairs previous_;
    Pairs swept_;
    std::vector<ContactPair> pairs_;  // the step's, handed to the notices
    ContactNotices notices_;
};

}  // namespace dl
