#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace dl {

// The root of an overlay, laid out in reference units and scaled to the screen. The scale
// blends the width and height ratios geometrically: match 0 follows the width, 1 the
// height, 0.5 the geometric mean, so a portrait layout keeps its look on any phone.
// Elements live in the object's subtree (RectLayout components); later siblings draw over
// earlier ones, children over parents, and canvases of higher sort order over lower ones.
class Canvas : public Component {
  public:
    Vec2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vec2 size) { reference_ = size; }
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match) { match_ = clamp01(match); }
    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order) { sortOrder_ = order; }

    // Pixels per canvas unit for the current screen.
    float scaleFactor() const;
    // The canvas in its own units: (0, 0) to screen size / scale factor.
    Vec2 size() const;
    Vec2 screenSize() const;  // pixels

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    Vec2 reference_{720.f, 1280.f};
    float match_ = 0.5f;
    int sortOrder_ = 0;
};

}  // namespace dl
