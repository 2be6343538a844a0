#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace dl {

class RectLayout;

// Anything the overlay draws inside an element's rect. A raycast target also catches
// pointer presses: it hides buttons drawn beneath it.
class Graphic : public Component {
  public:
    Vec4 color() const { return color_; }
    void setColor(const Vec4& color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    // The element's layout (on the same object); without one the graphic is not shown.
    RectLayout* layout() const;
    Rect screenRect() const;

  protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

  private:
    Vec4 color_{1.f, 1.f, 1.f, 1.f};
    bool raycastTarget_;
};

}  // namespace dl
