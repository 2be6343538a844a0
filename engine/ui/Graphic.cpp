/*
 * Looks up the layout on the graphic's own object at each call; without one, the rect is a default
 * `Rect`.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectLayout.h"

namespace dl {

RectLayout* Graphic::layout() const {
    return object().getComponent<RectLayout>();
}

Rect Graphic::screenRect() const {
    RectLayout* l = layout();
    return l ? l->screenRect() : Rect{};
}

}  // namespace dl
