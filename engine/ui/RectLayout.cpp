/*
 * Works out UI rectangles on demand by recursion up the scene: frame() needs parentFrame(), which
 * asks the nearest layout above for its frame(), until a canvas or the bare screen ends the climb.
 * Rectangles are not cached, so a change to anchors, pivot or transform shows in the next query.
 * Only the last announced size is stored, for layout notices.
 */
#include "engine/ui/RectLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/internal/UiRegistry.h"

namespace dl {
namespace {

Vec2 xy(const Vec3& v) {
    return Vec2{v.x, v.y};
}

}  // namespace

void RectLayout::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
}

Vec2 RectLayout::anchoredPosition() const {
    return xy(transform().localPosition());
}

void RectLayout::setAnchoredPosition(Vec2 position) {
    Vec3 p = transform().localPosition();
    transform().setLocalPosition(Vec3{position.x, position.y, p.z});
}

void RectLayout::fillParent() {
    setAnchors(Vec2{0.f, 0.f}, Vec2{1.f, 1.f});
    size_ = Vec2{0.f, 0.f};
    setAnchoredPosition(Vec2{0.f, 0.f});
}

Canvas* RectLayout::canvas() const {
    return object().getComponentInParent<Canvas>();
}

// A canvas on this very object ends the search at once, so its layout is measured against the
// canvas size. On an ancestor the layout is tried before the canvas, so an object with both passes
// on its layout's frame, own scale included.
RectLayout::Frame RectLayout::parentFrame() const {
    const Canvas* root = object().getComponent<Canvas>();
    for (const SceneObject* p = object().parentObject(); p && !root; p = p->parentObject()) {
        if (const RectLayout* parent = p->getComponent<RectLayout>()) return parent->frame();
        root = p->getComponent<Canvas>();
    }
    Frame f;
    if (!root) {  // outside any canvas: one unit per pixel over the whole screen
        f.rect.max = Vec2{static_cast<float>(Input::screenWidth()),
                          static_cast<float>(Input::screenHeight())};
        return f;
    }
    float scale = root->scaleFactor();
    f.scale = Vec2{scale, scale};
    f.rect.max = root->size();
    return f;
}

Rect RectLayout::localRect() const {
    Rect parent = parentFrame().rect;
    Vec2 span = parent.size();
    Vec2 low = parent.min + anchorMin_ * span;
    Vec2 high = parent.min + anchorMax_ * span;
    // With a parent 0..800 wide, both anchors 0.5, size 100, pivot 0.5 and position 10: low and
    // high are 400, the pivot lands at 410 and the rect is 360..460.
    Vec2 size = (high - low) + size_;
    Vec2 pivotAt = low + (high - low) * pivot_ + anchoredPosition();
    Vec2 min = pivotAt - pivot_ * size;
    return Rect{min, min + size};
}

RectLayout::Frame RectLayout::frame() const {
    Frame parent = parentFrame();
    Frame f;
    f.rect = localRect();
    Vec2 pivotAt = f.rect.min + pivot_ * f.rect.size();
    // The pivot must stay put under scaling. With pivotAt 100, scale 2 and an identity parent,
    // origin is -100, so 100 still maps to 100 while 110 maps to 120.
    Vec2 scale = xy(transform().localScale());
    // Own scale about the pivot, then the parent's mapping to pixels.
    f.origin = parent.origin + parent.scale * (pivotAt - scale * pivotAt);
    f.scale = parent.scale * scale;
    return f;
}

Rect RectLayout::screenRect() const {
    Frame f = frame();
    Vec2 a = f.origin + f.scale * f.rect.min;
    Vec2 b = f.origin + f.scale * f.rect.max;
    // A negative scale swaps the corners; sorting them keeps min below max, which Rect::contains
    // relies on.
    return Rect{glm::min(a, b), glm::max(a, b)};
}

void RectLayout::onEnable() {
    notifiedSize_ = screenRect().size();
    UiRegistry::add(UiRegistry::layouts(), this);
}

void RectLayout::onDisable() {
    UiRegistry::remove(UiRegistry::layouts(), this);
}

}  // namespace dl
