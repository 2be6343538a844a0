#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/internal/UiRegistry.h"

namespace dl {

void Selectable::setInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
}

bool Selectable::acceptsInput() const {
    return interactable_ && isActiveAndEnabled() && !isDestroying();
}

RectLayout* Selectable::layout() const {
    return object().getComponent<RectLayout>();
}

Rect Selectable::screenRect() const {
    RectLayout* l = layout();
    return l ? l->screenRect() : Rect{};
}

bool Selectable::press() {
    if (!acceptsInput()) return false;
    pressed_ = true;
    onPointerPress();
    return true;
}

bool Selectable::release(bool overControl) {
    if (!pressed_) return false;
    pressed_ = false;
    onPointerRelease();
    // The release handlers may have hidden the control; a hidden control is not clicked.
    if (overControl && acceptsInput()) onPointerClick();
    return true;
}

void Selectable::onEnable() {
    UiRegistry::add(UiRegistry::selectables(), this);
}

void Selectable::onDisable() {
    // A control hidden while held is let go quietly: its handlers belong to a screen that
    // is no longer shown.
    pressed_ = false;
    UiRegistry::remove(UiRegistry::selectables(), this);
}

}  // namespace dl
