/*
 * Stores a changed value before telling the handlers, and prefers an explicitly set image over the
 * object's own.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace dl {

void Toggle::setIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    if (!notify) return;
    // Loops over a copy, since a handler may add another and reallocate handlers_.
    std::vector<ValueHandler> calls = handlers_;
    for (const ValueHandler& call : calls)
        if (call) call(isOn_);
}

Image* Toggle::image() const {
    if (Image* set = image_.get()) return set;
    return object().getComponent<Image>();
}

void Toggle::setImage(Image* image) {
    image_ = image;
}

}  // namespace dl
