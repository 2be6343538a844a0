#pragma once

// How the game's behaviours reach one another. Each manager publishes itself in its class's
// static `Static` when it is created or enabled, so the instance found is always the current
// scene's; others are found on the object that carries a tag. A scene without the one asked for
// gives null, and the caller skips its step instead of failing; the engine reports it once as a
// scene problem (dl::SceneProblem), since the scene was meant to hold it. A caller that works
// with and without it (a report section of the other scene's part) asks with findIfAny.
#include <typeinfo>

#include "engine/core/SceneObject.h"
#include "engine/core/SceneProblem.h"

namespace runlinks {

// The behaviour T on the first active object tagged `tag`.
template <class T>
T* onTagged(const char* tag) {
    dl::SceneObject* holder = dl::SceneObject::findWithTag(tag);
    T* found = holder ? holder->template getComponent<T>() : nullptr;
    if (!found) dl::SceneProblem::missing(typeid(T));
    return found;
}

// The manager's published instance, or null without a word where the scene may lack it.
template <class Manager>
Manager* findIfAny() {
    return Manager::Static.get();
}

// The manager's published instance.
template <class Manager>
Manager* find() {
    Manager* published = findIfAny<Manager>();
    if (!published) dl::SceneProblem::missing(typeid(Manager));
    return published;
}

// The manager's published instance, or else the one on the object tagged `homeTag`: for a
// behaviour enabled with the scene, which may ask before the manager has published itself (the
// run controller publishes itself when enabled, after the tutorial and the countdown may have
// been).
template <class Manager>
Manager* find(const char* homeTag) {
    if (Manager* published = findIfAny<Manager>()) return published;
    return onTagged<Manager>(homeTag);
}

// Plays a named effect through the scene's sound service.
void playSound(const char* name);

}  // namespace runlinks
