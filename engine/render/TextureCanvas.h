#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace dl {

// Paints shapes given as signed distances into a texture, with smoothed edges. Shape
// coordinates run from -1 to 1 across the image (y up); distances are in those units.
class TextureCanvas {
  public:
    using Shape = std::function<float(Vec2)>;

    TextureCanvas(int width, int height, const Vec4& background = Vec4(0.f));

    // Blends colour where the shape's distance is below zero.
    void paint(const Shape& shape, const Vec4& colour);
    // The band within `width` of the shape's edge.
    void outline(const Shape& shape, float width, const Vec4& colour);

    std::shared_ptr<Texture> take();

    // Distance functions.
    static float circle(Vec2 p, Vec2 centre, float radius);
    static float box(Vec2 p, Vec2 centre, Vec2 half, float corner = 0.f);
    static float segment(Vec2 p, Vec2 a, Vec2 b, float thickness);
    static float triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c);
    static float ring(Vec2 p, Vec2 centre, float radius, float thickness);
    static float star(Vec2 p, Vec2 centre, float outer, float inner, int points);
    // An arrow through the centre pointing right, turned by `angle` radians anticlockwise.
    static float arrow(Vec2 p, float angle);
    static float unite(float a, float b) { return a < b ? a : b; }
    static float subtract(float a, float b) { return a > -b ? a : -b; }

  private:
    std::shared_ptr<Texture> texture_;
    float pixel_;  // one pixel in shape units
};

}  // namespace dl
