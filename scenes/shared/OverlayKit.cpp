/*
 * Supplies the building blocks of the overlays: placed elements, pictures, texts, buttons, bars
 * and the sprites they show. Most builders go through placed, which applies a Place to a new
 * object's layout; cover instead stretches over its parent. They return the component or object a
 * caller is likely to adjust or wire up next.
 */
#include "scenes/shared/OverlayKit.h"

#include <map>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiElement.h"

namespace dl::overlay {
namespace {

// Relies on createUiObject supplying the RectLayout, which is used here without being added first.
SceneObject& placed(const std::string& name, SceneObject& parent, const Place& place) {
    SceneObject& o = createUiObject(name, &parent);
    auto* layout = o.getComponent<RectLayout>();
    layout->setAnchor(place.anchor);
    layout->setPivot(place.pivot);
    layout->setSize(place.size);
    layout->setAnchoredPosition(place.position);
    return o;
}

// The background keeps its default raycast setting, whereas image() switches it off. An icon laid
// over the button therefore lets the press through to it.
Button& buttonBase(const std::string& name, SceneObject& parent, const Place& place,
                   const Vec4& tint) {
    SceneObject& o = placed(name, parent, place);
    auto& background = o.addComponent<Image>();
    background.setSprite(rounded(0.3f));
    background.setColor(tint);
    return o.addComponent<Button>();
}

}  // namespace

SceneObject& group(const std::string& name, SceneObject& parent, const Place& place) {
    return placed(name, parent, place);
}

SceneObject& cover(const std::string& name, SceneObject& parent, const Vec4& tint) {
    SceneObject& o = createUiObject(name, &parent);
    o.getComponent<RectLayout>()->fillParent();
    auto& picture = o.addComponent<Image>();
    picture.setColor(tint);
    return o;
}

Image& image(const std::string& name, SceneObject& parent, const Place& place, Sprite sprite,
             const Vec4& tint) {
    auto& picture = placed(name, parent, place).addComponent<Image>();
    picture.setSprite(std::move(sprite));
    picture.setColor(tint);
    picture.setRaycastTarget(false);  // decoration: presses go through to what is below
    return picture;
}

Text& label(const std::string& name, SceneObject& parent, const Place& place, std::string text,
            float fontSize, const Vec4& tint, TextAlignment alignment) {
    auto& t = placed(name, parent, place).addComponent<Text>();
    t.setText(std::move(text));
    t.setFontSize(fontSize);
    t.setColor(tint);
    t.setAlignment(alignment);
    t.setBold(true);
    return t;
}

// The caption box is as large as the button and its font follows the height: a button 100 high
// gets text of size 42.
Button& button(const std::string& name, SceneObject& parent, const Place& place,
               const std::string& caption, const Vec4& tint) {
    Button& b = buttonBase(name, parent, place, tint);
    label("Caption", b.object(), {{0.5f, 0.5f}, {0.f, 0.f}, place.size}, caption,
          place.size.y * 0.42f);
    return b;
}

Button& iconButton(const std::string& name, SceneObject& parent, const Place& place, Icon icon,
                   const Vec4& tint) {
    Button& b = buttonBase(name, parent, place, tint);
    // The icon is scaled from the button's size, so a 100 by 100 button shows it at 62 by 62 with
    // an even margin.
    image("Icon", b.object(), {{0.5f, 0.5f}, {0.f, 0.f}, place.size * 0.62f}, iconSprite(icon),
          colour::kWhite);
    return b;
}

Sprite iconSprite(Icon icon) {
    // Each icon is drawn once and shared by every element that shows it.
    static std::map<Icon, std::shared_ptr<Texture>> cache;
    // Looking up a new icon inserts an empty entry, and because this is a reference, the
    // assignment below fills the cache itself. Sprites are returned by value but share that one
    // texture.
    auto& texture = cache[icon];
    if (!texture) texture = GameIcons::icon(icon);
    Sprite s;
    s.name = "icon";
    s.texture = texture;
    s.pixelSize = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return s;
}

Sprite rounded(float corner) {
    Sprite s;
    s.name = "rounded";
    s.shape = SpriteShape::RoundedRectangle;
    s.cornerRadius = corner;
    return s;
}

Sprite circle() {
    Sprite s;
    s.name = "circle";
    s.shape = SpriteShape::Circle;
    return s;
}

// Lays the bar over a dark backing of the same size, so the part that is not filled remains
// visible. Only the bar is returned; it starts full, and changing its fill amount leaves the
// backing whole.
Image& fillBar(const std::string& name, SceneObject& parent, const Place& place, const Vec4& tint) {
    image(name + "Back", parent, place, rounded(0.5f), {0.f, 0.f, 0.f, 0.5f});
    Image& bar = image(name, parent, place, rounded(0.5f), tint);
    bar.setType(ImageType::Filled);
    bar.setFillMethod(FillMethod::Horizontal);
    bar.setFillOrigin(0);
    bar.setFillAmount(1.f);
    return bar;
}

}  // namespace dl::overlay
