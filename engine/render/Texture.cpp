/*
 * Stores pixels as bytes and counts versions, so that a reader can tell which rows to fetch again.
 * Writing pixels doesn't raise the version; callers report it with changed() or changedRows(). A
 * deferred texture knows its size at once but gets its pixels on first access.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace dl {
namespace {

std::uint8_t toByte(float v) {
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128.
    return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

}  // namespace

Texture::Texture(int width, int height, const Vec4& fill)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
    const std::uint8_t rgba[4] = {toByte(fill.r), toByte(fill.g), toByte(fill.b), toByte(fill.a)};
    pixels_.resize(std::size_t(width_) * std::size_t(height_) * 4);
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::copy(rgba, rgba + 4, &pixels_[i]);
}

std::shared_ptr<Texture> Texture::deferred(int width, int height,
                                           std::function<void(Texture&)> paint) {
    // Built empty so that no pixel memory is taken until painting.
    auto t = std::make_shared<Texture>(0, 0);
    t->width_ = std::max(0, width);
    t->height_ = std::max(0, height);
    t->paint_ = std::move(paint);
    return t;
}

void Texture::paintNow() const {
    // The function is taken out first, because the pixel calls it makes check for deferred
    // painting too and would start it again.
    auto paint = std::move(paint_);
    paint_ = nullptr;
    auto& self = const_cast<Texture&>(*this);
    self.pixels_.assign(std::size_t(width_) * std::size_t(height_) * 4, 0);
    paint(self);
}

Texture::Texture(int width, int height, TextureFormat format)
    : width_(std::max(0, width)), height_(std::max(0, height)), format_(format) {
    pixels_.assign(std::size_t(width_) * std::size_t(height_) * std::size_t(bytesPerPixel()), 0);
}

void Texture::setPixel(int x, int y, const Vec4& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    paintIfDeferred();
    const std::size_t at = std::size_t(y) * std::size_t(width_) + std::size_t(x);
    if (format_ == TextureFormat::Alpha8) {
        pixels_[at] = toByte(c.a);
        return;
    }
    std::uint8_t* p = &pixels_[at * 4];
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
}

Vec4 Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Vec4(0.f);
    paintIfDeferred();
    const std::size_t at = std::size_t(y) * std::size_t(width_) + std::size_t(x);
    if (format_ == TextureFormat::Alpha8) return Vec4(Vec3(1.f), float(pixels_[at]) / 255.f);
    const std::uint8_t* p = &pixels_[at * 4];
    return Vec4(p[0], p[1], p[2], p[3]) / 255.f;
}

void Texture::blendPixel(int x, int y, const Vec4& c) {
    Vec4 under = pixel(x, y);
    float a = c.a + under.a * (1.f - c.a);
    if (a <= 0.f) return setPixel(x, y, Vec4(0.f));
    // Colours are stored without alpha multiplied in, so the weighted sum is divided by the new
    // alpha. Half-clear white over solid black gives alpha 1 and grey 0.5. The return above keeps
    // a zero alpha out of this division.
    Vec3 rgb = (Vec3(c) * c.a + Vec3(under) * under.a * (1.f - c.a)) / a;
    setPixel(x, y, Vec4(rgb, a));
}

void Texture::changed() {
    ++version_;
    // A ring of recent changes: a new version overwrites the one kRowHistory before it.
    rowChanges_[version_ % kRowHistory] = {version_, 0, height_};
}

void Texture::changedRows(int first, int count) {
    ++version_;
    first = std::clamp(first, 0, height_);
    // The end is exclusive. In a height of 64, 10 rows from 60 become 60 to 64.
    const int end = std::clamp(first + count, first, height_);
    rowChanges_[version_ % kRowHistory] = {version_, first, end};
}

// Joins the rows changed after the given version into one range. False means the history doesn't
// reach back that far, or the version is newer than this texture's, so the caller can't rely on
// the range.
bool Texture::rowsChangedSince(std::uint64_t version, int& first, int& end) const {
    if (version > version_ || version_ - version > kRowHistory) return false;
    first = height_;
    end = 0;
    for (std::uint64_t v = version + 1; v <= version_; ++v) {
        const RowChange& c = rowChanges_[v % kRowHistory];
        if (c.version != v) return false;
        first = std::min(first, c.first);
        end = std::max(end, c.end);
    }
    if (first > end) first = end;  // nothing changed since
    return true;
}

}  // namespace dl
