#include "app/TrackScanner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "track/ObstacleMoving.h"
#include "track/ObstacleMoving_Cart.h"

namespace dl {
namespace {

constexpr double kRefreshInterval = 0.1;
constexpr double kWholeWalkInterval = 1.0;
// Beyond the look-ahead by this much a candidate is passed by until the next refresh: a cart
// driving at the runner covers a few units in that time.
constexpr float kFarMargin = 40.f;
// The side probe looks 8 units sideways from the runner; anything within this much of the
// runner's z along the track could be in its way.
constexpr float kSideProbeReach = 8.f;
constexpr float kSideProbeSlack = 1.2f;

// Takes all eight corners to world space and grows an inside-out box around them, so rotation and
// scale are covered. The bits of i pick the signs: 5 gives +x, -y, +z. A unit cube turned 45
// degrees about y becomes about 1.41 wide and deep.
WorldBox transformedBox(const Transform& t, const Vec3& centre, const Vec3& half) {
    WorldBox box{Vec3(std::numeric_limits<float>::max()), Vec3(-std::numeric_limits<float>::max())};
    for (int i = 0; i < 8; ++i) {
        Vec3 corner = centre + Vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y,
                                    i & 4 ? half.z : -half.z);
        Vec3 w = t.transformPoint(corner);
        box.min = glm::min(box.min, w);
        box.max = glm::max(box.max, w);
    }
    return box;
}

// The breakable tags win: a tag holding both "Barrel" and "Obstacle" is reported as breakable.
bool isHazard(const SceneObject& o, bool& breakable) {
    breakable = o.tagContains("Barrel") || o.tagContains("Pots");
    return breakable || o.tagContains("Obstacle");
}

float drivingSpeed(const SceneObject& o) {
    if (o.getComponent<ObstacleMoving_Cart>()) return ObstacleMoving_Cart::kSpeed;
    if (o.getComponent<ObstacleMoving>()) return ObstacleMoving::kSpeed;
    return 0.f;
}

}  // namespace

void LaneHazards::add(const LaneHazard& h) {
    std::size_t at = count;
    while (at > 0 && items[at - 1].distance > h.distance) --at;
    if (at >= kKept) return;
    for (std::size_t i = std::min(count, kKept - 1); i > at; --i) items[i] = items[i - 1];
    items[at] = h;
    count = std::min(count + 1, kKept);
}

WorldBox TrackScanner::boxOf(const Collider& c) {
    const Transform& t = c.transform();
    if (auto* box = dynamic_cast<const BoxCollider*>(&c))
        return transformedBox(t, box->centre(), box->size() * 0.5f);
    if (auto* s = dynamic_cast<const SphereCollider*>(&c))
        return transformedBox(t, s->centre(), Vec3(s->radius()));
    if (auto* cap = dynamic_cast<const CapsuleCollider*>(&c))
        return transformedBox(t, cap->centre(),
                              Vec3(cap->radius(), cap->height() * 0.5f, cap->radius()));
    return transformedBox(t, c.centre(), Vec3(0.5f));
}

// Every object made since the last look is looked at (new ones come last in the world's
// list), and now and then the whole world, for anything that became a hazard another way
// (switched on, given a collider). The candidates' boxes are read again at each refresh, and
// those far ahead are marked so that a scan passes them by.
void TrackScanner::refresh(float runnerZ, float lookahead, double now) {
    const World& world = Engine::current().world();
    const auto& objects = world.objects();
    const std::uint64_t made = world.creations() - walkedCreations_;
    const bool whole = now >= nextWholeWalk_ || made >= objects.size();
    std::vector<Candidate> fresh;
    if (!whole) fresh.swap(candidates_);
    for (std::size_t i = whole ? 0 : objects.size() - made; i < objects.size(); ++i)
        addHazards(*objects[i], fresh);
    walkedCreations_ = world.creations();
    if (whole) nextWholeWalk_ = now + kWholeWalkInterval;
    const float farFrom = runnerZ + lookahead + kFarMargin;
    std::erase_if(fresh, [&](Candidate& cand) {
        Collider* col = cand.collider.get();
        if (!col || !col->isActiveAndEnabled() || col->isDestroying()) return true;
        // Well beyond the look-ahead at the last reading: nothing drives fast enough to be
        // near by now; the whole walk reads it again.
        if (!whole && cand.far && cand.farZ > farFrom + kFarMargin) return false;
        WorldBox b = boxOf(*col);
        cand.far = b.min.z > farFrom;
        cand.farZ = b.min.z;
        return b.max.z < runnerZ - 2.f;
    });
    candidates_.swap(fresh);
}

void TrackScanner::addHazards(const SceneObject& o, std::vector<Candidate>& into) const {
    if (!o.activeInHierarchy() || o.isDestroying()) return;
    bool breakable = false;
    if (!isHazard(o, breakable)) return;
    for (const auto& c : o.components()) {
        auto* col = dynamic_cast<Collider*>(c.get());
        if (!col || !col->isActiveAndEnabled() || dynamic_cast<CharacterController*>(col))
            continue;
        if (col->isTrigger() && !breakable) continue;
        // Already a candidate: kept once, with what was learnt about its motion.
        auto same = [&](const Candidate& k) { return k.collider.get() == col; };
        if (std::any_of(into.begin(), into.end(), same)) continue;
        const auto known = std::find_if(candidates_.begin(), candidates_.end(), same);
        if (known != candidates_.end()) {
            into.push_back(*known);
            continue;
        }
        const float drives = drivingSpeed(o);
        into.push_back({Ref<Collider>(col), boxOf(*col).min.z, 0.0, drives, drives, breakable});
    }
}

LaneView TrackScanner::scan(const Vec3& feet, float r, const std::vector<float>& lanes,
                            float lookahead, double now) {
    if (now >= nextRefresh_) {
        refresh(feet.z, lookahead, now);
        nextRefresh_ = now + kRefreshInterval;
    }
    LaneView view;
    for (Candidate& cand : candidates_) {
        Collider* col = cand.collider.get();
        if (cand.far || !col || !col->isActiveAndEnabled() || col->isDestroying()) continue;
        WorldBox b = boxOf(*col);
        if (cand.lastSeen <= 0.0) {
            cand.lastZ = b.min.z;  // first seen near: its motion is measured from here
            cand.lastSeen = now;
        } else if (now > cand.lastSeen) {
            float moved = cand.lastZ - b.min.z;  // towards the runner is positive
            cand.closing =
                std::max(cand.drives, moved / static_cast<float>(now - cand.lastSeen));
            cand.lastZ = b.min.z;
            cand.lastSeen = now;
        }
        float bottom = b.min.y - feet.y, top = b.max.y - feet.y;
        if (b.max.z > feet.z - kSideProbeSlack && b.min.z < feet.z + kSideProbeSlack &&
            bottom < 1.8f && top > 0.2f && !cand.breakable) {
            if (b.max.x < feet.x - r && b.max.x > feet.x - kSideProbeReach)
                view.sideBlocked[0] = true;
            if (b.min.x > feet.x + r && b.min.x < feet.x + kSideProbeReach)
                view.sideBlocked[1] = true;
        }
        float distance = b.min.z - (feet.z + r);
        if (b.max.z < feet.z - r || distance > lookahead) continue;
        for (std::size_t i = 0; i < lanes.size() && i < 3; ++i) {
            if (b.max.x < lanes[i] - r || b.min.x > lanes[i] + r) continue;
            view.lanes[i].add({std::max(distance, 0.f), b.max.z - b.min.z, bottom, top,
                               cand.closing, cand.breakable});
        }
    }
    return view;
}

}  // namespace dl
