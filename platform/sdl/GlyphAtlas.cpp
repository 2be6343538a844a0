/*
 * Packs glyph bitmaps onto shelves of one texture and remembers where each landed. find() looks a
 * glyph up; add() picks a shelf, copies the bitmap and records its slot. Both stamp the shelf with
 * the current frame number, which keeps reclaim() away from it. Changed rows gather into one
 * range, which endFrame() reports to the texture before it moves the frame number on.
 */
#include "platform/sdl/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace dl {
namespace {

// A glyph may sit on a shelf up to this much taller than itself (rows wasted above it).
int tallestShelfFor(int h) {
    // A glyph 20 rows high accepts shelves of up to 20 + 5 + 2 = 27. The 2 gives leeway to tiny
    // glyphs, whose quarter rounds to 0.
    return h + h / 4 + 2;
}

}  // namespace

GlyphAtlas::GlyphAtlas()
    : texture_(std::make_shared<Texture>(kSize, kSize, TextureFormat::Alpha8)) {
    texture_->mipmaps = false;
    texture_->wrap = TextureWrap::Clamp;
    texture_->name = "glyphs";
}

const GlyphAtlas::Slot* GlyphAtlas::find(Key key) {
    auto it = slots_.find(key);
    if (it == slots_.end()) return nullptr;
    shelves_[it->second.shelf].lastUsed = frame_;
    return &it->second.slot;
}

GlyphAtlas::Shelf* GlyphAtlas::shelfFor(int w, int h) {
    Shelf* best = nullptr;
    for (Shelf& s : shelves_) {
        if (s.height < h || s.height > tallestShelfFor(h) || s.penX + w + 1 > kSize) continue;
        if (!best || s.height < best->height) best = &s;
    }
    if (best) return best;
    if (nextShelfY_ + h + 1 <= kSize) {
        shelves_.push_back({nextShelfY_, h, 1, frame_, {}});
        nextShelfY_ += h + 1;
        return &shelves_.back();
    }
    return reclaim(h);
}

// The least tall shelf that went unused long enough and can hold the glyph, emptied.
GlyphAtlas::Shelf* GlyphAtlas::reclaim(int h) {
    Shelf* best = nullptr;
    for (Shelf& s : shelves_) {
        // A shelf last used in frame 10 can go from frame 190 on. Width needs no test, since an
        // emptied shelf has room for whatever add() lets through.
        if (s.height < h || s.lastUsed + kKeepFrames > frame_) continue;
        if (!best || s.height < best->height) best = &s;
    }
    if (!best) return nullptr;
    for (Key k : best->keys) slots_.erase(k);
    best->keys.clear();
    best->penX = 1;
    auto& pixels = texture_->pixels();
    // Later glyphs may be lower or narrower than the old ones, whose remains would show around
    // them.
    std::fill(pixels.begin() + std::ptrdiff_t(best->y) * kSize,
              pixels.begin() + std::ptrdiff_t(best->y + best->height) * kSize, std::uint8_t(0));
    markRows(best->y, best->y + best->height);
    return best;
}

const GlyphAtlas::Slot* GlyphAtlas::add(Key key, int w, int h, const std::uint8_t* coverage,
                                        int pitch) {
    if (const Slot* known = find(key)) return known;
    Shelf* shelf = w > 0 && h > 0 && w + 2 <= kSize ? shelfFor(w, h) : nullptr;
    if (!shelf) {
        overflowed_ = true;
        return nullptr;
    }
    const int x = shelf->penX, y = shelf->y;
    auto& pixels = texture_->pixels();
    // The bitmap's rows run top down; the texture's bottom up.
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels[std::size_t(y + h - 1 - row) * kSize + std::size_t(x)],
                    coverage + std::ptrdiff_t(row) * pitch, std::size_t(w));
    markRows(y, y + h);
    shelf->penX += w + 1;
    shelf->lastUsed = frame_;
    shelf->keys.push_back(key);
    const float inv = 1.f / float(kSize);
    Entry e;
    e.slot.uv = {float(x) * inv, float(y) * inv, float(x + w) * inv, float(y + h) * inv};
    e.slot.size = {float(w), float(h)};
    // An index, not a pointer: the vector may move its shelves as it grows, but their order holds
    // until clear().
    e.shelf = std::size_t(shelf - shelves_.data());
    return &slots_.emplace(key, e).first->second.slot;
}

void GlyphAtlas::markRows(int first, int end) {
    dirtyFirst_ = std::min(dirtyFirst_, first);
    dirtyEnd_ = std::max(dirtyEnd_, end);
}

void GlyphAtlas::clear() {
    slots_.clear();
    shelves_.clear();
    nextShelfY_ = 1;
    std::fill(texture_->pixels().begin(), texture_->pixels().end(), std::uint8_t(0));
    markRows(0, kSize);
}

void GlyphAtlas::endFrame() {
    // Clearing comes first so that the wiped rows are part of the range reported below.
    if (overflowed_) clear();
    overflowed_ = false;
    if (dirtyFirst_ < dirtyEnd_) texture_->changedRows(dirtyFirst_, dirtyEnd_ - dirtyFirst_);
    dirtyFirst_ = kSize;
    dirtyEnd_ = 0;
    ++frame_;
}

}  // namespace dl
