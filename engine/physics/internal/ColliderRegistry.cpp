#include "engine/physics/internal/ColliderRegistry.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace dl {

void ColliderRegistry::add(Collider& collider) {
    if (collider.registryIndex_ >= 0) return;
    collider.registryIndex_ = static_cast<int>(colliders_.size());
    // A fresh serial on every registration: a collider switched off and on again is a new
    // participant, so an overlap it still has is entered anew.
    collider.serial_ = nextSerial_++;
    colliders_.push_back(&collider);
    ++membership_;
    if (collider.kind() == Collider::Kind::Controller) ++structure_;
}

void ColliderRegistry::remove(Collider& collider) {
    int index = collider.registryIndex_;
    if (index < 0) return;
    // Keep registration order (it orders notices): erase rather than swap.
    colliders_.erase(colliders_.begin() + index);
    for (auto i = static_cast<std::size_t>(index); i < colliders_.size(); ++i)
        colliders_[i]->registryIndex_ = static_cast<int>(i);
    collider.registryIndex_ = -1;
    ++membership_;
    if (collider.kind() == Collider::Kind::Controller) ++structure_;
}

void ColliderRegistry::add(Rigidbody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) != bodies_.end()) return;
    body.serial_ = nextSerial_++;
    bodies_.push_back(&body);
    ++structure_;
}

void ColliderRegistry::remove(Rigidbody& body) {
    auto it = std::find(bodies_.begin(), bodies_.end(), &body);
    if (it == bodies_.end()) return;
    bodies_.erase(it);
    ++structure_;
}

}  // namespace dl
