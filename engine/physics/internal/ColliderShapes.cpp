/*
 * Turns a collider's own dimensions and its object's scale into a Bullet shape, and fills
 * ShapeMeasures with the same scaled sizes. containsPoint tests points against those measures
 * rather than the Bullet shape, so both must come from one makeShape call. volumeCentre and
 * volumeRotation say where the volume stands in the world.
 */
#include "engine/physics/internal/ColliderShapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/internal/BulletConvert.h"

namespace dl {

namespace {

constexpr float kMinExtent = 1e-4f;  // a flattened volume still has a little thickness
constexpr float kBoxMargin = 0.04f;  // Bullet rounds box edges by its margin; keep it small

// Each half extent is half the scaled size, never under kMinExtent: size 1,1,1 at scale 2,1,0
// gives 1, 0.5 and 0.0001. The margin is capped at half the smallest one, here 0.00005, because
// 0.04 would be thicker than the box itself.
std::unique_ptr<btConvexShape> box(const Vec3& size, const Vec3& scale, ShapeMeasures& m) {
    m.halfExtents = glm::max(glm::abs(size) * scale * 0.5f, Vec3{kMinExtent});
    auto shape = std::make_unique<btBoxShape>(toBt(m.halfExtents));
    float smallest = std::min({m.halfExtents.x, m.halfExtents.y, m.halfExtents.z});
    shape->setMargin(std::min(kBoxMargin, smallest * 0.5f));
    return shape;
}

std::unique_ptr<btConvexShape> sphere(float radius, const Vec3& scale, ShapeMeasures& m) {
    m.radius = std::max(std::abs(radius) * std::max({scale.x, scale.y, scale.z}), kMinExtent);
    return std::make_unique<btSphereShape>(m.radius);
}

std::unique_ptr<btConvexShape> capsule(float radius, float height, const Vec3& scale,
                                       ShapeMeasures& m) {
    m.radius = std::max(std::abs(radius) * std::max(scale.x, scale.z), kMinExtent);
    float length = std::abs(height) * scale.y;
    m.halfSegment = std::max(0.f, length * 0.5f - m.radius);
    return std::make_unique<btCapsuleShape>(m.radius, m.halfSegment * 2.f);
}

}  // namespace

std::unique_ptr<btConvexShape> makeShape(const Collider& c, const Vec3& scale, ShapeMeasures& m) {
    // Sizes the kind does not use stay zero, even when m is reused.
    m = ShapeMeasures{};
    switch (c.kind()) {
        case Collider::Kind::Box:
            return box(static_cast<const BoxCollider&>(c).size(), scale, m);
        case Collider::Kind::Sphere:
            return sphere(static_cast<const SphereCollider&>(c).radius(), scale, m);
        case Collider::Kind::Capsule: {
            const auto& k = static_cast<const CapsuleCollider&>(c);
            return capsule(k.radius(), k.height(), scale, m);
        }
        case Collider::Kind::Controller: {
            const auto& k = static_cast<const CharacterController&>(c);
            return capsule(k.radius(), k.height(), scale, m);
        }
    }
    return box(Vec3{1.f}, scale, m);
}

bool containsPoint(const ColliderEntry& e, const btTransform& pose, const btVector3& point,
                   float kOnSurface) {
    btVector3 p = pose.invXform(point);
    const ShapeMeasures& m = e.measures;
    switch (e.kind) {
        case Collider::Kind::Box:
            return std::abs(p.x()) <= m.halfExtents.x + kOnSurface &&
                   std::abs(p.y()) <= m.halfExtents.y + kOnSurface &&
                   std::abs(p.z()) <= m.halfExtents.z + kOnSurface;
        case Collider::Kind::Sphere:
            return p.length() <= m.radius + kOnSurface;
        case Collider::Kind::Capsule:
        case Collider::Kind::Controller: {
            // The nearest height on the capsule's middle line: with halfSegment 0.5 and radius
            // 0.5, the point 0,0.9,0 is measured from y 0.5, so it is 0.4 away and inside.
            float y = std::clamp(p.y(), -m.halfSegment, m.halfSegment);
            return (p - btVector3(0.f, y, 0.f)).length() <= m.radius + kOnSurface;
        }
    }
    return false;
}

Vec3 volumeCentre(const Collider& c) {
    return c.transform().transformPoint(c.centre());
}

Quat volumeRotation(const Collider& c) {
    if (c.kind() == Collider::Kind::Controller) return Quat{1.f, 0.f, 0.f, 0.f};
    return c.transform().rotation();
}

}  // namespace dl
