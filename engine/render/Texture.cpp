#include "engine/render/Texture.h"

#include <algorithm>

namespace dl {
namespace {

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

}  // namespace

Texture::Texture(int width, int height, const Vec4& fill)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
    pixels_.resize(std::size_t(width_) * std::size_t(height_) * 4);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) setPixel(x, y, fill);
}

void Texture::setPixel(int x, int y, const Vec4& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4];
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
}

Vec4 Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Vec4(0.f);
    const std::uint8_t* p = &pixels_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4];
    return Vec4(p[0], p[1], p[2], p[3]) / 255.f;
}

void Texture::blendPixel(int x, int y, const Vec4& c) {
    Vec4 under = pixel(x, y);
    float a = c.a + under.a * (1.f - c.a);
    if (a <= 0.f) return setPixel(x, y, Vec4(0.f));
    Vec3 rgb = (Vec3(c) * c.a + Vec3(under) * under.a * (1.f - c.a)) / a;
    setPixel(x, y, Vec4(rgb, a));
}

}  // namespace dl
