#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace dl {

class RectLayout;

// A control that the pointer presses and releases (buttons, toggles). The UI subsystem
// presses the topmost one under a pointer that goes down and releases it when that pointer
// goes up; a release over the control is a click. Its hit area is its element's rect.
class Selectable : public Component {
  public:
    bool interactable() const { return interactable_; }
    // Switching interaction off while pressed releases the control without a click.
    void setInteractable(bool on);
    // Held down by a pointer (the renderer draws it in its pressed look).
    bool isPressed() const { return pressed_; }
    // Active, enabled and interactable: a press would take.
    bool acceptsInput() const;

    RectLayout* layout() const;
    Rect screenRect() const;

    // What a pointer does to the control; false when it does not accept input (or, for
    // release, was not pressed). release(true) is a click.
    bool press();
    bool release(bool overControl);

  protected:
    Selectable() = default;

    virtual void onPointerPress() {}
    virtual void onPointerRelease() {}
    virtual void onPointerClick() {}

    // They register the control for pointers; a subclass that overrides them calls them.
    void onEnable() override;
    void onDisable() override;

  private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace dl
