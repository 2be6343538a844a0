#pragma once

// How the game's behaviours reach one another. Each manager publishes itself in its class's
// static `Static` when it is created or enabled, so the instance found is always the current
// scene's; others are found on the object that carries a tag. A scene without the one asked for
// (a scene error) gives null, and the caller skips its step instead of failing.
#include "engine/core/SceneObject.h"

namespace runlinks {

// The behaviour T on the first active object tagged `tag`.
template <class T>
T* onTagged(const char* tag) {
    dl::SceneObject* holder = dl::SceneObject::findWithTag(tag);
    return holder ? holder->getComponent<T>() : nullptr;
}

// The manager's published instance.
template <class Manager>
Manager* find() {
    return Manager::Static.get();
}

// The manager's published instance, or else the one on the object tagged `homeTag`: for a
// behaviour enabled with the scene, which may ask before the manager has published itself (the
// run controller publishes itself when enabled, after the tutorial and the countdown may have
// been).
template <class Manager>
Manager* find(const char* homeTag) {
    if (Manager* published = find<Manager>()) return published;
    return onTagged<Manager>(homeTag);
}

// Plays a named effect through the scene's sound service.
void playSound(const char* name);

}  // namespace runlinks
