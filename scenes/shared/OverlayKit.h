#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "scenes/icons/GameIcons.h"

namespace dl {

class Button;
class Image;
class SceneObject;

// Small builders for the run overlay, in canvas units of the 720 × 1280 portrait reference.
namespace overlay {

// Where an element sits in its parent: the anchor point (fractions of the parent), the
// pivot's offset from it, and the size.
struct Place {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 position{0.f, 0.f};
    Vec2 size{100.f, 100.f};
    Vec2 pivot{0.5f, 0.5f};
};

namespace colour {
inline constexpr Vec4 kPanel{0.06f, 0.08f, 0.14f, 0.92f};
inline constexpr Vec4 kDim{0.f, 0.f, 0.f, 0.55f};
inline constexpr Vec4 kCard{0.14f, 0.18f, 0.3f, 0.96f};
inline constexpr Vec4 kGold{1.f, 0.82f, 0.2f, 1.f};
inline constexpr Vec4 kWhite{1.f, 1.f, 1.f, 1.f};
inline constexpr Vec4 kGreen{0.25f, 0.75f, 0.35f, 1.f};
inline constexpr Vec4 kBlue{0.2f, 0.5f, 0.9f, 1.f};
inline constexpr Vec4 kRed{0.85f, 0.25f, 0.2f, 1.f};
inline constexpr Vec4 kGrey{0.4f, 0.42f, 0.48f, 1.f};
inline constexpr Vec4 kClear{0.f, 0.f, 0.f, 0.f};
}  // namespace colour

// A layout-only element (no picture).
SceneObject& group(const std::string& name, SceneObject& parent, const Place& place);
// Covers the parent with a tinted picture that also catches presses (a modal panel).
SceneObject& cover(const std::string& name, SceneObject& parent, const Vec4& tint);
Image& image(const std::string& name, SceneObject& parent, const Place& place, Sprite sprite,
             const Vec4& tint);
Text& label(const std::string& name, SceneObject& parent, const Place& place, std::string text,
            float fontSize, const Vec4& tint = colour::kWhite,
            TextAlignment alignment = TextAlignment::MiddleCenter);
// A rounded button whose argument is its object's name, with a caption and/or an icon.
Button& button(const std::string& name, SceneObject& parent, const Place& place,
               const std::string& caption, const Vec4& tint);
Button& iconButton(const std::string& name, SceneObject& parent, const Place& place, Icon icon,
                   const Vec4& tint);

Sprite iconSprite(Icon icon);
Sprite rounded(float corner = 0.25f);
Sprite circle();
// A horizontal bar that drains from the right: fill amount 1 is full.
Image& fillBar(const std::string& name, SceneObject& parent, const Place& place, const Vec4& tint);

}  // namespace overlay
}  // namespace dl
