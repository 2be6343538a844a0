#include "platform/sdl/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Rect.h"

namespace dl {
namespace {

constexpr float kTau = 6.28318530718f;
// The outer share of a rounded corner's radius in which the disc's edge is soft; inside it the
// disc is solid.
constexpr float kRimShare = 0.1f;

// Where the ray from the rect's centre at `angle` (0 up, growing clockwise) leaves it.
Vec2 boundaryPoint(const Rect& r, float angle) {
    const Vec2 d(std::sin(angle), std::cos(angle));
    const Vec2 half = r.size() * 0.5f;
    // An axis the ray hardly moves along gets a huge distance, so the other axis decides. In a
    // rect 100 wide and 40 high, angle 0 gives tx = 1e9 and ty = 20: the point lies 20 from the
    // centre.
    float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f;
    float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f;
    return r.center() + d * std::min(tx, ty);
}

Vec2 uvAt(const Rect& r, const Vec4& uv, Vec2 p) {
    Vec2 t = (p - r.min) / glm::max(r.size(), Vec2(1e-6f));
    return {uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y};
}

}  // namespace

void UiGeometry::clear() {
    vertices_.clear();
    indices_.clear();
    runs_.clear();
}

void UiGeometry::use(const TexturePtr& texture, bool blended) {
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().blended != blended)
        runs_.push_back({texture, blended, std::uint32_t(indices_.size()), 0});
}

std::uint32_t UiGeometry::vertex(Vec2 position, Vec2 uv, const Vec4& colour) {
    vertices_.push_back({position, uv, colour});
    return std::uint32_t(vertices_.size() - 1);
}

void UiGeometry::quad(const Rect& r, const Vec4& uv, const Vec4& colour,
                      const TexturePtr& texture) {
    if (r.width() <= 0.f || r.height() <= 0.f || colour.a <= 0.f) return;
    use(texture, texture || colour.a < 1.f);
    std::uint32_t a = vertex(r.min, {uv.x, uv.y}, colour);
    std::uint32_t b = vertex({r.max.x, r.min.y}, {uv.z, uv.y}, colour);
    std::uint32_t c = vertex(r.max, {uv.z, uv.w}, colour);
    std::uint32_t d = vertex({r.min.x, r.max.y}, {uv.x, uv.w}, colour);
    indices_.insert(indices_.end(), {a, b, c, a, c, d});
    runs_.back().indexCount += 6;
}

void UiGeometry::radial(const Rect& r, const Vec4& uv, const Vec4& colour,
                        const TexturePtr& texture, float turns, bool clockwise) {
    turns = std::clamp(turns, 0.f, 1.f);
    if (turns <= 0.f || r.width() <= 0.f || r.height() <= 0.f || colour.a <= 0.f) return;
    if (turns >= 1.f) return quad(r, uv, colour, texture);
    use(texture, texture || colour.a < 1.f);
    // Sample the sweep evenly and at the rect's corners, where the outline bends.
    const float sweep = turns * kTau;
    std::vector<float> angles;
    for (int i = 0; i <= 64; ++i) angles.push_back(sweep * float(i) / 64.f);
    const Vec2 half = r.size() * 0.5f;
    const float corner = std::atan2(half.x, half.y);
    for (float a : {corner, kTau * 0.5f - corner, kTau * 0.5f + corner, kTau - corner})
        if (a < sweep) angles.push_back(a);
    std::sort(angles.begin(), angles.end());
    const std::uint32_t centre = vertex(r.center(), uvAt(r, uv, r.center()), colour);
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const float a = clockwise ? angles[i] : -angles[i];
        const Vec2 p = boundaryPoint(r, a);
        const std::uint32_t v = vertex(p, uvAt(r, uv, p), colour);
        if (i > 0) {
            indices_.insert(indices_.end(), {centre, previous, v});
            runs_.back().indexCount += 3;
        }
        previous = v;
    }
}

void UiGeometry::roundedRect(const Rect& r, float radius, const Vec4& colour,
                             const TexturePtr& disc) {
    radius = std::min(radius, std::min(r.width(), r.height()) * 0.5f);
    if (radius <= 0.5f) return quad(r, {0.5f, 0.5f, 0.5f, 0.5f}, colour, nullptr);
    // Five bands each way: the disc's quarters in the corners, its rim (the outer tenth of its
    // radius, where its edge softens) along the sides, and its solid inside plain in between.
    // The plain parts go first, as one run; none of the pieces overlap.
    const float rim = radius * kRimShare;
    const float xs[] = {r.min.x, r.min.x + rim, r.min.x + radius, r.max.x - radius, r.max.x - rim,
                        r.max.x};
    const float ys[] = {r.min.y, r.min.y + rim, r.min.y + radius, r.max.y - radius, r.max.y - rim,
                        r.max.y};
    const float rimUv = 0.5f * kRimShare;
    const float us[] = {0.f, rimUv, 0.5f, 0.5f, 1.f - rimUv, 1.f};
    auto inside = [](int i) { return i >= 1 && i <= 3; };
    for (bool plain : {true, false})
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 5; ++i) {
                const bool corner = (i < 2 || i > 2) && (j < 2 || j > 2);
                const bool solid = !corner && inside(i) && inside(j);
                if (corner && (i == 1 || i == 3 || j == 1 || j == 3)) continue;  // in a corner
                if (solid != plain) continue;
                Rect piece{{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}};
                Vec4 uv{us[i], us[j], us[i + 1], us[j + 1]};
                if (corner) {  // the whole quarter, from the edge to the radius
                    piece = {{i < 2 ? xs[0] : xs[3], j < 2 ? ys[0] : ys[3]},
                             {i < 2 ? xs[2] : xs[5], j < 2 ? ys[2] : ys[5]}};
                    uv = {i < 2 ? 0.f : 0.5f, j < 2 ? 0.f : 0.5f, i < 2 ? 0.5f : 1.f,
                          j < 2 ? 0.5f : 1.f};
                }
                quad(piece, uv, colour, solid ? nullptr : disc);
            }
}

void UiGeometry::turn(std::size_t firstVertex, Vec2 centre, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    for (std::size_t i = firstVertex; i < vertices_.size(); ++i) {
        const Vec2 d = vertices_[i].position - centre;
        vertices_[i].position = centre + Vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    }
}

}  // namespace dl
