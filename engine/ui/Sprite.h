#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace dl {

class Texture;  // the renderer's; the UI only carries it

// How a sprite without a texture is drawn: the renderer generates the shape.
enum class SpriteShape { Rectangle, RoundedRectangle, Circle, Triangle, Arrow };

// A named picture: a region of a texture, or a generated shape. Small and copied by value.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;  // empty for a generated shape
    Vec4 uv{0.f, 0.f, 1.f, 1.f};       // u0, v0, u1, v1 of the region
    SpriteShape shape = SpriteShape::Rectangle;
    float cornerRadius = 0.f;  // RoundedRectangle, as a fraction of the shorter side
    Vec2 pixelSize{0.f, 0.f};  // natural size; sets the aspect kept by preserveAspect

    bool empty() const { return name.empty() && !texture; }
    friend bool operator==(const Sprite& a, const Sprite& b) {
        return a.name == b.name && a.texture == b.texture && a.uv == b.uv && a.shape == b.shape;
    }
};

}  // namespace dl
