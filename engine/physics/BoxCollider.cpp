/*
 * Stores the box's edge lengths and marks the shape changed only when they differ.
 */
#include "engine/physics/BoxCollider.h"

namespace dl {

BoxCollider::BoxCollider(const Vec3& size, const Vec3& centre) : size_(size) {
    setCentre(centre);
}

void BoxCollider::setSize(const Vec3& size) {
    if (size_ == size) return;
    size_ = size;
    shapeChanged();
}

}  // namespace dl
