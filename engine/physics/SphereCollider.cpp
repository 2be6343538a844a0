/*
 * Stores the sphere's radius and calls shapeChanged() only when setRadius brings a different
 * value.
 */
#include "engine/physics/SphereCollider.h"

namespace dl {

SphereCollider::SphereCollider(float radius, const Vec3& centre) : radius_(radius) {
    setCentre(centre);
}

void SphereCollider::setRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    shapeChanged();
}

}  // namespace dl
