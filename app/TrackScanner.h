#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace dl {

class Collider;
class SceneObject;

// A box in world space around one collider (rotation folded into the box).
struct WorldBox {
    Vec3 min{0.f}, max{0.f};
};

// One hazard ahead in a lane: the distance from the runner's front to its near face, and how
// high it reaches above the runner's feet.
struct LaneHazard {
    static constexpr float kNone = std::numeric_limits<float>::infinity();
    float distance = kNone;
    float depth = 0.f;   // its extent along the track
    float bottom = 0.f;  // above the runner's feet
    float top = 0.f;
    float closing = 0.f;  // its own speed towards the runner (carts, moving obstacles)
    bool breakable = false;
    bool present() const { return distance != kNone; }
};

// The hazards ahead in one lane, nearest first. A lane holds the few nearest: a cart may come
// through the bar in front of it, so what stands behind the nearest hazard matters too.
struct LaneHazards {
    static constexpr std::size_t kKept = 4;
    std::array<LaneHazard, kKept> items;
    std::size_t count = 0;
    const LaneHazard& nearest() const { return items[0]; }
    bool empty() const { return count == 0; }
    const LaneHazard* begin() const { return items.data(); }
    const LaneHazard* end() const { return items.data() + count; }
    void add(const LaneHazard& h);
};

struct LaneView {
    std::array<LaneHazards, 3> lanes;
    // Something solid beside the runner that the side probe would see (a lane change into it
    // counts a side hit): index 0 to the left, 1 to the right.
    std::array<bool, 2> sideBlocked{false, false};
};

// Reads the track ahead from the colliders the run has placed: obstacles (tag containing
// "Obstacle"), barrels and pots. The candidates are every such collider ahead of the runner,
// refreshed a few times a second from the objects made since (the whole world about once a
// second); the boxes of those near are read fresh at every scan, so moving obstacles are
// seen where they are. Sleds and
// carts drive at the runner: their own speed is known (a cart not yet under way starts as
// soon as the camera sees it, which for a player is before it is near).
class TrackScanner {
  public:
    LaneView scan(const Vec3& feet, float runnerRadius, const std::vector<float>& lanes,
                  float lookahead, double now);
    static WorldBox boxOf(const Collider& collider);

  private:
    struct Candidate {
        Ref<Collider> collider;
        float lastZ = 0.f;
        double lastSeen = 0.0;
        float closing = 0.f;
        float drives = 0.f;  // the speed it drives at the runner, when it is a sled or cart
        bool breakable = false;
        bool far = false;   // beyond the look-ahead at the last refresh
        float farZ = 0.f;   // its near face then
    };
    void refresh(float runnerZ, float lookahead, double now);
    void addHazards(const SceneObject& object, std::vector<Candidate>& into) const;

    std::vector<Candidate> candidates_;
    double nextRefresh_ = 0.0;
    double nextWholeWalk_ = 0.0;
    std::uint64_t walkedCreations_ = 0;
};

}  // namespace dl
