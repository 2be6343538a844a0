/*
 * Keeps the capsule's radius and height, and marks the shape changed only when a new value differs
 * from the stored one.
 */
#include "engine/physics/CapsuleCollider.h"

namespace dl {

CapsuleCollider::CapsuleCollider(float radius, float height, const Vec3& centre)
    : radius_(radius), height_(height) {
    setCentre(centre);
}

void CapsuleCollider::setRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    if (height_ == height) return;
    height_ = height;
    shapeChanged();
}

}  // namespace dl
