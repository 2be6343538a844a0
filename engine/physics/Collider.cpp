#include "engine/physics/Collider.h"

#include <type_traits>
#include <typeinfo>

#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ColliderRegistry.h"

namespace dl {

namespace {

// Asked for every contact heard, so it is kept cheap: T is final, so a component's exact
// type tells, without the class-tree walk of a dynamic_cast over each of a runner's many
// behaviours.
template <class T>
T* nearestActiveInParents(const SceneObject& start) {
    static_assert(std::is_final_v<T>);
    for (const SceneObject* o = &start; o; o = o->parentObject())
        for (const auto& c : o->components()) {
            const Component& component = *c;
            if (typeid(component) != typeid(T)) continue;
            auto* t = static_cast<T*>(c.get());
            if (t->isActiveAndEnabled()) return t;
        }
    return nullptr;
}

}  // namespace

// Removal may already have happened through onDisable or onDestroy, so remove has to accept a
// collider that is gone.
Collider::~Collider() {
    ColliderRegistry::remove(*this);
}

void Collider::shapeChanged() {
    ++shapeVersion_;
    ColliderRegistry::shapeChanged();
}

void Collider::setTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider::setCentre(const Vec3& centre) {
    if (centre_ == centre) return;
    centre_ = centre;
    shapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    return nearestActiveInParents<Rigidbody>(object());
}

CharacterController* Collider::attachedController() const {
    return nearestActiveInParents<CharacterController>(object());
}

void Collider::onEnable() {
    ColliderRegistry::add(*this);
}
void Collider::onDisable() {
    ColliderRegistry::remove(*this);
}
void Collider::onDestroy() {
    ColliderRegistry::remove(*this);
}

}  // namespace dl
