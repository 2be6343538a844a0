#pragma once

#include <cstdint>
#include <vector>

namespace dl {

class Collider;
class Rigidbody;

// Every enabled collider and rigid body of the process, in registration order. The physics
// world reads it lazily, so colliders made before the physics subsystem (or without one)
// cost nothing. Two counters tell the world what to look at again: membership grows when
// colliders come and go; structure when rigid bodies or controllers (what other colliders
// attach to) come, go or change kind.
class ColliderRegistry {
  public:
    static void add(Collider& collider);
    static void remove(Collider& collider);
    static void add(Rigidbody& body);
    static void remove(Rigidbody& body);
    // Something that decides which collider belongs to which body changed.
    static void structureChanged() { ++structure_; }
    // Some collider's size, centre or trigger flag changed.
    static void shapeChanged() { ++shapes_; }

    static const std::vector<Collider*>& colliders() { return colliders_; }
    static const std::vector<Rigidbody*>& rigidbodies() { return bodies_; }
    static std::uint64_t membership() { return membership_; }
    static std::uint64_t structure() { return structure_; }
    static std::uint64_t shapes() { return shapes_; }

  private:
    static inline std::vector<Collider*> colliders_;
    static inline std::vector<Rigidbody*> bodies_;
    static inline std::uint64_t membership_ = 1;
    static inline std::uint64_t structure_ = 1;
    static inline std::uint64_t shapes_ = 1;
    static inline std::uint64_t nextSerial_ = 1;
};

}  // namespace dl
