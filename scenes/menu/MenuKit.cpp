/*
 * Builds the pieces the menu's panels have in common, veils, cards, titles and buttons, by adding
 * fixed sizes and colours to the overlay helpers. Each piece is made under the parent passed in.
 */
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/menu/MenuPanels.h"
#include "scenes/shared/OverlayKit.h"

namespace dl::menukit {

using namespace overlay;

SceneObject& screen(const std::string& name, SceneObject& ui) {
    return cover(name, ui, {0.02f, 0.03f, 0.08f, 0.6f});
}

SceneObject& card(SceneObject& parent, const std::string& name, Vec2 size, float y) {
    SceneObject& box = group(name, parent, {kCentre, {0.f, y}, size});
    image("Back", box, {kCentre, {0.f, 0.f}, size}, rounded(0.08f), colour::kCard);
    return box;
}

void title(SceneObject& parent, const std::string& text, float y, float size) {
    // The box is 1.3 times the font size high, so the default 72 gets 93.6 units.
    label("Title", parent, {kCentre, {0.f, y}, {660.f, size * 1.3f}}, text, size, colour::kGold);
}

Button& textButton(const std::string& name, SceneObject& parent, Vec2 at, Vec2 size,
                   const std::string& caption, const Vec4& tint, float fontSize) {
    // The button's own caption is left empty and a child label carries the text, which lets the
    // caller choose the font size.
    Button& b = button(name, parent, {kCentre, at, size}, "", tint);
    label("Caption", b.object(), {kCentre, {0.f, 0.f}, size}, caption, fontSize);
    return b;
}

Button& choiceButton(const std::string& name, SceneObject& parent, float y,
                     const std::string& caption, const std::string& detail, const Vec4& tint) {
    const Vec2 size{580.f, 170.f};
    Button& b = button(name, parent, {kCentre, {0.f, y}, size}, "", tint);
    label("Name", b.object(), {kCentre, {0.f, 24.f}, {540.f, 80.f}}, caption, 60.f);
    label("Detail", b.object(), {kCentre, {0.f, -44.f}, {540.f, 44.f}}, detail, 28.f,
          {1.f, 1.f, 1.f, 0.85f});
    return b;
}

}  // namespace dl::menukit
