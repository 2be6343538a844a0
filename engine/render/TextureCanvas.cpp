/*
 * Draws smooth-edged shapes into a texture by asking a signed distance function about each pixel
 * centre and turning the answer into coverage. paint() and outline() blend in call order, so later
 * shapes lie over earlier ones; take() comes last, since it moves the texture out and leaves the
 * canvas without one. The static functions give distances, negative inside, for use within a
 * Shape.
 */
#include "engine/render/TextureCanvas.h"

#include <algorithm>
#include <cmath>

namespace dl {

// The shorter side spans two units, so 128 x 64 gives pixel_ = 2 / 64 = 0.03125; the max avoids
// dividing by zero for an empty image.
TextureCanvas::TextureCanvas(int width, int height, const Vec4& background)
    : texture_(std::make_shared<Texture>(width, height, background)),
      pixel_(2.f / float(std::max(1, std::min(width, height)))) {}

void TextureCanvas::paint(const Shape& shape, const Vec4& colour) {
    const int w = texture_->width(), h = texture_->height();
    // One unit for both axes keeps circles round: at 128 x 64 it is 32, so x spans -2 to 2 and y
    // -1 to 1.
    const float unit = float(std::min(w, h)) * 0.5f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Vec2 p((float(x) + 0.5f - float(w) * 0.5f) / unit,
                   (float(y) + 0.5f - float(h) * 0.5f) / unit);
            // Half a pixel inside the edge gives full coverage, on the edge 0.5, half a pixel
            // outside none.
            float coverage = std::clamp(0.5f - shape(p) / pixel_, 0.f, 1.f);
            if (coverage > 0.f) texture_->blendPixel(x, y, Vec4(Vec3(colour), colour.a * coverage));
        }
}

// The band straddles the edge, half of width on either side.
void TextureCanvas::outline(const Shape& shape, float width, const Vec4& colour) {
    paint([&](Vec2 p) { return std::abs(shape(p)) - width * 0.5f; }, colour);
}

std::shared_ptr<Texture> TextureCanvas::take() {
    texture_->changed();
    return std::move(texture_);
}

float TextureCanvas::circle(Vec2 p, Vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

float TextureCanvas::box(Vec2 p, Vec2 centre, Vec2 half, float corner) {
    Vec2 d = glm::abs(p - centre) - half + Vec2(corner);
    return glm::length(glm::max(d, Vec2(0.f))) + std::min(std::max(d.x, d.y), 0.f) - corner;
}

float TextureCanvas::segment(Vec2 p, Vec2 a, Vec2 b, float thickness) {
    Vec2 pa = p - a, ba = b - a;
    // Clamping t rounds the ends; the floor on the divisor makes a == b a disc.
    float t = std::clamp(glm::dot(pa, ba) / std::max(1e-6f, glm::dot(ba, ba)), 0.f, 1.f);
    return glm::length(pa - ba * t) - thickness * 0.5f;
}

float TextureCanvas::triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Exact distance to the three edges, signed by which side of every edge p lies.
    auto edge = [&](Vec2 u, Vec2 v) {
        Vec2 e = v - u, w = p - u;
        float t = std::clamp(glm::dot(w, e) / std::max(1e-6f, glm::dot(e, e)), 0.f, 1.f);
        return glm::length(w - e * t);
    };
    auto side = [&](Vec2 u, Vec2 v) {
        return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
    };
    float d = std::min({edge(a, b), edge(b, c), edge(c, a)});
    float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
    // Accepts both windings, so callers may list the corners either way round.
    bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
    return inside ? -d : d;
}

float TextureCanvas::ring(Vec2 p, Vec2 centre, float radius, float thickness) {
    return std::abs(glm::length(p - centre) - radius) - thickness * 0.5f;
}

float TextureCanvas::star(Vec2 p, Vec2 centre, float outer, float inner, int points) {
    // Union of the triangles fanning from the centre through each tip.
    const float step = 3.14159265f / float(points);
    float d = 1e9f;
    for (int i = 0; i < points; ++i) {
        float a = 3.14159265f * 0.5f + 2.f * step * float(i);
        Vec2 tip = centre + outer * Vec2(std::cos(a), std::sin(a));
        Vec2 left = centre + inner * Vec2(std::cos(a - step), std::sin(a - step));
        Vec2 right = centre + inner * Vec2(std::cos(a + step), std::sin(a + step));
        d = std::min({d, triangle(p, tip, left, centre), triangle(p, tip, right, centre)});
    }
    return d;
}

float TextureCanvas::arrow(Vec2 p, float angle) {
    float c = std::cos(-angle), s = std::sin(-angle);
    Vec2 q(c * p.x - s * p.y, s * p.x + c * p.y);
    // Shaft and head overlap from x = 0.15 to 0.25, which leaves no gap at the joint.
    return unite(box(q, {-0.2f, 0.f}, {0.45f, 0.16f}),
                 triangle(q, {0.8f, 0.f}, {0.15f, 0.6f}, {0.15f, -0.6f}));
}

}  // namespace dl
