/*
 * Carries out a character controller's move by sweeping its upright capsule, sliding along what
 * blocks it and climbing low steps. The work is done on a position in simulation coordinates:
 * overlaps are resolved first, then the horizontal and vertical passes run, adding up hits and
 * flags and noting crossed triggers with the contact tracker. Only then is the result written to
 * the transform, the Bullet object and the controller, and handlers hear of the hits last, when
 * that state is complete.
 */
#include "engine/physics/internal/ControllerMover.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Dispatch.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/ColliderShapes.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/QueryCallbacks.h"

namespace dl {

namespace {

constexpr int kSlideIterations = 4;
constexpr int kDepenetrationPasses = 4;
// Shorter moves count as none, which also keeps near-zero lengths out of the divisions that give a
// direction.
constexpr float kTinyMove = 1e-6f;

}  // namespace

// The move starts from the entry's pose, not from the transform, so the pose must be current when
// the mover is made.
ControllerMover::ControllerMover(PhysicsWorld& world, CharacterController& controller,
                                 ColliderEntry& entry)
    : world_(world),
      controller_(controller),
      entry_(entry),
      shape_(static_cast<btConvexShape*>(entry.shape.get())),
      position_(entry.pose.getOrigin()) {}

bool ControllerMover::blocks(const ColliderEntry& o) const {
    if (&o == &entry_ || o.trigger || !PhysicsWorld::live(o)) return false;
    if (o.controller == &controller_) return false;  // its own parts
    return PhysicsWorld::layersMeet(entry_, o);
}

CollisionFlags ControllerMover::move(const Vec3& displacement) {
    // Taken before the push out of overlaps, so that push counts in the resulting velocity.
    Vec3 start = world_.toWorld(position_);
    // The previous move's ground state, read before finish() overwrites it; only a controller that
    // was grounded may climb steps.
    bool wasGrounded = controller_.isGrounded();
    depenetrate();
    // Across and up/down in separate passes: a step's short fall then always reaches the
    // ground below, however long the run forward. Rising goes first, falling last.
    Vec3 across{displacement.x, 0.f, displacement.z};
    Vec3 vertical{0.f, displacement.y, 0.f};
    if (displacement.y > 0.f) {
        slideAll(vertical, Pass::Vertical);
        slideAll(across, Pass::Across);
    } else {
        slideAll(across, wasGrounded ? Pass::AcrossOnGround : Pass::Across);
        slideAll(vertical, Pass::Vertical);
    }
    finish(start);
    report();
    return flags_;
}

// Each round handles one blocking surface and leaves a shorter move. Whatever remains after the
// last round is dropped.
void ControllerMover::slideAll(Vec3 remaining, Pass pass) {
    for (int i = 0; i < kSlideIterations && glm::length(remaining) > kTinyMove; ++i)
        if (!slide(remaining, pass)) break;
}

// Each pass resolves only the deepest overlap and then looks again, since that push changes the
// others. Overlaps left after the last pass stay.
void ControllerMover::depenetrate() {
    float skin = std::max(controller_.skinWidth(), 0.f);
    for (int pass = 0; pass < kDepenetrationPasses; ++pass) {
        entry_.object->setWorldTransform(btTransform(btMatrix3x3::getIdentity(), position_));
        world_.reachObject(*entry_.object);
        ContactCollector touching(entry_.object.get(), nullptr,
                                  [this](const ColliderEntry& o) { return blocks(o); });
        world_.bullet().contactTest(entry_.object.get(), touching);
        const ContactCollector::Contact* deepest = nullptr;
        for (const auto& c : touching.contacts)
            if (c.distance < 0.f && (!deepest || c.distance < deepest->distance)) deepest = &c;
        if (!deepest) return;
        // The normal points towards the capsule. A depth of 0.05 with a skin of 0.01 moves it
        // 0.06, leaving a gap of one skin.
        position_ += deepest->normal.normalized() * (-deepest->distance + skin);
    }
}

ControllerMover::Sweep ControllerMover::sweep(const Vec3& dir, float length) {
    float skin = std::max(controller_.skinWidth(), 0.f);
    btVector3 from = position_;
    // Sweep a skin further than asked: a surface within the skin is touched, so a capsule
    // resting on the ground feels it even when a step's fall is shorter than the gap.
    btVector3 to = from + toBt(dir * (length + skin));
    SweepCollector hits(entry_.object.get(), false,
                        [this](const ColliderEntry& o) { return blocks(o); });
    btTransform a(btMatrix3x3::getIdentity(), from), b(btMatrix3x3::getIdentity(), to);
    world_.reachSweep(*shape_, a, b);
    world_.bullet().convexSweepTest(shape_, a, b, hits, 0.f);
    Sweep out;
    out.travel = length;
    if (!hits.hits.empty()) {
        out.hit = hits.hits.front();
        out.blocked = true;
        // The fraction covers length plus skin, and the capsule stops a skin short. With length 1,
        // skin 0.1 and fraction 0.5 it travels 0.55 - 0.1 = 0.45; at fraction 0.05 the result is
        // negative and clamps to 0, so a touched surface does not push it back.
        out.travel = std::clamp(out.hit.fraction * (length + skin) - skin, 0.f, length);
        out.normal = glm::normalize(toVec3(out.hit.normal));
        // The normal must face against the motion, or slide() would find no inward part to remove.
        if (glm::dot(out.normal, dir) > 0.f) out.normal = -out.normal;
    }
    return out;
}

void ControllerMover::advance(const Vec3& dir, float travel) {
    btVector3 from = position_;
    position_ = from + toBt(dir * travel);
    sweepTriggers(from, position_);
}

void ControllerMover::record(const Sweep& s, const Vec3& dir, float length) {
    ControllerHit hit;
    hit.controller = &controller_;
    hit.collider = s.hit.entry->collider;
    hit.point = world_.toWorld(s.hit.point);
    hit.normal = s.normal;
    hit.moveDirection = dir;
    // The length asked for, not the part travelled before the hit.
    hit.moveLength = length;
    hits_.push_back(hit);
    classify(s.normal);
}

// Returns true while some of the move may be left to try. The length must not be zero; slideAll()
// sees to that.
bool ControllerMover::slide(Vec3& remaining, Pass pass) {
    float length = glm::length(remaining);
    Vec3 dir = remaining / length;
    Sweep s = sweep(dir, length);
    advance(dir, s.travel);
    if (!s.blocked) {
        remaining = Vec3{0.f};
        return false;
    }
    record(s, dir, length);
    Vec3 rest = dir * (length - s.travel);
    if (pass == Pass::AcrossOnGround && climb(s, rest)) {
        remaining = Vec3{0.f};
        return false;
    }
    // What is left of the move, without the part pushing into the surface. Going across,
    // a surface steeper than the slope limit is a wall: it is not ridden up, however
    // rounded its edge (only the step offset climbs).
    Vec3 n = s.normal;
    // With a 45 degree limit, normal (0.8, 0.6, 0) is a wall and flattens to (1, 0, 0), so a rest
    // of (-1, 0, 0) becomes zero. Unflattened it would become (-0.36, 0.48, 0) and ride up the
    // surface.
    if (pass != Pass::Vertical && isWall(n) && (n.x != 0.f || n.z != 0.f))
        n = glm::normalize(Vec3{n.x, 0.f, n.z});
    // Only motion into the surface is removed; a rest already pointing away is kept whole.
    remaining = rest - n * std::min(glm::dot(rest, n), 0.f);
    return true;
}

// Tries the step as up, across and down, and keeps the new position only if the capsule lands on
// walkable ground.
bool ControllerMover::climb(const Sweep& blocker, const Vec3& rest) {
    float step = controller_.stepOffset();
    float restLength = glm::length(rest);
    if (step <= 0.f || restLength <= kTinyMove || !isWall(blocker.normal)) return false;
    float bottom = position_.y() - entry_.measures.halfSegment - entry_.measures.radius;
    // Height is measured from the capsule's lowest point: with a step offset of 0.3, a hit 0.2
    // above it is tried and one at 0.5 is refused.
    if (blocker.hit.point.y() - bottom > step) return false;  // a wall, not a ledge
    btVector3 saved = position_;
    std::size_t savedHits = hits_.size();
    CollisionFlags savedFlags = flags_;
    Sweep up = sweep(kUp, step);
    position_ += toBt(kUp * up.travel);
    Vec3 dir = rest / restLength;
    Sweep across = sweep(dir, restLength);
    position_ += toBt(dir * across.travel);
    // Goes down at most as far as the capsule rose, which a low ceiling may have shortened, so a
    // climb does not end below its starting height.
    Sweep down = sweep(-kUp, up.travel);
    // Without real progress across, the capsule would only have gone up and down in front of the
    // obstacle.
    bool landed =
        down.blocked && !isWall(down.normal) && down.normal.y > 0.f && across.travel > kTinyMove;
    if (!landed) {
        position_ = saved;
        hits_.resize(savedHits);
        flags_ = savedFlags;
        return false;
    }
    position_ += toBt(-kUp * down.travel);
    // Triggers are looked for on the straight line from start to landing, and only once the step
    // is accepted.
    sweepTriggers(saved, position_);
    if (across.blocked) record(across, dir, restLength);
    // The landing normal passes the ground test in classify(), so this sets Below and the
    // controller counts as grounded.
    record(down, -kUp, up.travel);
    return true;
}

bool ControllerMover::isWall(const Vec3& normal) const {
    return normal.y < groundCos() - 1e-4f && normal.y > -0.5f;
}

// The smallest upward part of a normal that counts as ground: a limit of 0 gives 1, flat floors
// only, and 90 gives 0, where even upright walls count.
float ControllerMover::groundCos() const {
    return std::cos(glm::radians(std::clamp(controller_.slopeLimit(), 0.f, 90.f)));
}

void ControllerMover::classify(const Vec3& normal) {
    if (normal.y >= groundCos() - 1e-4f)
        flags_ |= CollisionFlags::Below;
    else if (normal.y <= -0.5f)
        flags_ |= CollisionFlags::Above;
    else
        flags_ |= CollisionFlags::Sides;
}

void ControllerMover::sweepTriggers(const btVector3& from, const btVector3& to) {
    if ((to - from).length2() < kTinyMove * kTinyMove) return;
    ContactTracker& tracker = world_.contacts();
    SweepCollector sweep(entry_.object.get(), true, [this](const ColliderEntry& o) {
        return o.trigger && ContactTracker::watched(entry_, o);
    });
    btTransform a(btMatrix3x3::getIdentity(), from), b(btMatrix3x3::getIdentity(), to);
    world_.reachSweep(*shape_, a, b);
    world_.bullet().convexSweepTest(shape_, a, b, sweep, 0.f);
    for (const auto& h : sweep.hits) tracker.noteSwept(entry_, *h.entry, h.point);
    // A sweep does not report what it starts inside of: look at both ends as well.
    for (const btVector3& at : {from, to}) {
        // The object is placed at each end just for the test; finish() puts it at its final
        // position.
        entry_.object->setWorldTransform(btTransform(btMatrix3x3::getIdentity(), at));
        world_.reachObject(*entry_.object);
        ContactCollector inside(entry_.object.get(), nullptr, [this](const ColliderEntry& o) {
            return o.trigger && ContactTracker::watched(entry_, o);
        });
        world_.bullet().contactTest(entry_.object.get(), inside);
        for (const auto& c : inside.contacts)
            if (c.distance <= 0.f) tracker.noteSwept(entry_, *c.entry, c.point);
    }
}

void ControllerMover::finish(const Vec3& start) {
    Vec3 end = world_.toWorld(position_);
    Transform& t = controller_.transform();
    // The volume's centre may lie off the transform's position. With a centre 1 above it, ending
    // at height 1.5 puts the transform at 0.5. This must be read before the transform is changed.
    Vec3 offset = volumeCentre(controller_) - t.position();
    t.setPosition(end - offset);
    entry_.pose.setOrigin(position_);
    entry_.object->setWorldTransform(entry_.pose);
    // Refreshes the broadphase box, so that later queries find the capsule at its new place before
    // the next step.
    world_.bullet().updateSingleAabb(entry_.object.get());
    entry_.transformVersion = t.version();
    float dt = Engine::exists() ? Time::deltaTime() : 0.f;
    // The distance really covered, not the one asked for: 0.1 in 0.02 seconds gives 5. Without an
    // engine or elapsed time it is zero.
    controller_.velocity_ = dt > 0.f ? (end - start) / dt : Vec3{0.f};
    controller_.flags_ = flags_;
    controller_.grounded_ = hasFlag(flags_, CollisionFlags::Below);
}

// Each collider is reported once, with its first hit. The controller is held by a reference and
// looked up again each round, because a handler may destroy it or a collider still to be reported.
void ControllerMover::report() {
    Ref<CharacterController> self(&controller_);
    std::vector<Ref<Collider>> told;
    for (const ControllerHit& hit : hits_) {
        Ref<Collider> other(hit.collider);
        if (std::find(told.begin(), told.end(), other) != told.end()) continue;
        told.push_back(other);
        CharacterController* c = self.get();
        Collider* o = other.get();
        if (!c || c->isDestroying() || !o || o->isDestroying() || !o->isActiveAndEnabled())
            continue;
        Dispatch::controllerHit(c->object(), hit);
    }
}

}  // namespace dl
