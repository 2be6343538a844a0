/*
 * Derives the create, enable and disable hooks from flags: a change sets its flag, then
 * refreshActive compares the wanted state with active_ and calls a hook only when they differ.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace dl {

Component::~Component() = default;

Transform& Component::transform() const {
    return object_->transform();
}

void Component::setEnabled(bool on) {
    if (!canBeDisabled() || enabled_ == on) return;
    enabled_ = on;
    refreshActive();
}

void Component::refreshActive() {
    if (object_->awaitingBuild_) return;
    bool objectActive = object_->activeInHierarchy() && !destroying_;
    // A disabled component is still created. The flag goes up before the hook, so a refresh from
    // inside onCreate cannot create it twice.
    if (objectActive && !created_) {
        created_ = true;
        onCreate();
    }
    // enabled_ and destroying_ are read after onCreate, which may have changed them.
    bool wanted = objectActive && enabled_ && !destroying_;
    if (wanted == active_) return;
    if (wanted)
        enterActive();
    else
        leaveActive(!object_->activeInHierarchy());
}

void Component::enterActive() {
    active_ = true;
    onEnable();
}

void Component::leaveActive(bool /*objectDeactivated*/) {
    active_ = false;
    onDisable();
}

}  // namespace dl
