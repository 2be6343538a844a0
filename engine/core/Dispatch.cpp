/*
 * Passes engine events to an object's behaviours: each public function wraps one hook in a lambda
 * and leaves the choice of receivers to forEach.
 */
#include "engine/core/Dispatch.h"

#include "engine/core/SceneObject.h"

namespace dl {

template <class F>
void Dispatch::forEach(SceneObject& object, F&& call) {
    if (object.isDestroying()) return;
    // Weak references let a hook add components or destroy things without upsetting this walk; a
    // behaviour that is gone reads as null.
    std::vector<Ref<Behaviour>> snapshot;
    for (const auto& c : object.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) snapshot.emplace_back(b);
    for (const auto& ref : snapshot) {
        Behaviour* b = ref.get();
        // Tested just before each call, so a behaviour switched off by an earlier hook of the same
        // event is passed over.
        if (b && b->isActiveAndEnabled() && !b->isDestroying()) call(*b);
    }
}

void Dispatch::triggerEnter(SceneObject& o, Collider& other) {
    forEach(o, [&](Behaviour& b) { b.onTriggerEnter(other); });
}
void Dispatch::triggerLeave(SceneObject& o, Collider& other) {
    forEach(o, [&](Behaviour& b) { b.onTriggerLeave(other); });
}
void Dispatch::controllerHit(SceneObject& o, const ControllerHit& hit) {
    forEach(o, [&](Behaviour& b) { b.onControllerHit(hit); });
}
void Dispatch::collisionEnter(SceneObject& o, const Collision& collision) {
    forEach(o, [&](Behaviour& b) { b.onCollisionEnter(collision); });
}
void Dispatch::becameVisible(SceneObject& o) {
    forEach(o, [](Behaviour& b) { b.onBecameVisible(); });
}
void Dispatch::becameInvisible(SceneObject& o) {
    forEach(o, [](Behaviour& b) { b.onBecameInvisible(); });
}
void Dispatch::layoutSizeChanged(SceneObject& o) {
    forEach(o, [](Behaviour& b) { b.onLayoutSizeChanged(); });
}

}  // namespace dl
