#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace dl {

class Canvas;

// Where a UI element sits inside its parent element (or the canvas), in canvas units.
// Anchors are fractions of the parent rect: equal anchors pin a point, different anchors
// stretch with the parent. size is the element's size where the anchors meet and is added
// to the anchored span where they differ (size 0 with anchors 0..1 fills the parent).
// The anchored position (pivot relative to the anchor point) is the transform's local
// x and y, and the transform's local scale scales the element and its children about the
// pivot: animations that move or scale a transform move and scale UI the same way.
class RectLayout : public Component {
  public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(Vec2 min, Vec2 max);
    void setAnchor(Vec2 point) { setAnchors(point, point); }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { pivot_ = pivot; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    // Anchors 0..1, size 0, position 0: covers the parent.
    void fillParent();

    // The nearest canvas on this object or above it; null outside any canvas.
    Canvas* canvas() const;
    // In the parent's local canvas units, before this element's own scale.
    Rect localRect() const;
    // Screen pixels, origin bottom left, with every scale on the way applied.
    Rect screenRect() const;
    // Pixels per canvas unit for this element's contents (canvas scale times every transform
    // scale on the way): a label's font size in pixels is fontSize × pixelsPerUnit().y.
    Vec2 pixelsPerUnit() const { return frame().scale; }

    // The pixel size last announced through a layout notice (UiSubsystem keeps it).
    Vec2 notifiedSize() const { return notifiedSize_; }
    void setNotifiedSize(Vec2 size) { notifiedSize_ = size; }

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    // Canvas-units-to-pixels mapping of this element's children: pixel = origin + scale * p.
    struct Frame {
        Vec2 origin{0.f, 0.f};
        Vec2 scale{1.f, 1.f};
        Rect rect;  // this element's rect in its own local units
    };
    Frame frame() const;
    Frame parentFrame() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 size_{100.f, 100.f};
    Vec2 notifiedSize_{-1.f, -1.f};
};

}  // namespace dl
