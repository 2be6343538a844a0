#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace dl {

// Every glyph bitmap of the overlay's labels, for every face and size, in one single-channel
// texture (a megabyte). Bitmaps are packed on shelves: rows of one height, filled left to
// right. A shelf none of whose glyphs was drawn for a few seconds is emptied when a new glyph
// needs the room. Only the rows that changed in a frame are sent to the GPU again.
//
// Slots stay valid for the frame in which they were found or added: nothing is evicted
// while a frame is being laid out. If a frame asks for more than fits, the glyphs that do not
// fit are left out of that frame and the atlas starts over at the frame's end.
class GlyphAtlas {
  public:
    static constexpr int kSize = 1024;
    // A shelf whose glyphs went undrawn this many frames may be emptied for others.
    static constexpr long long kKeepFrames = 180;

    using Key = std::uint64_t;
    struct Slot {
        Vec4 uv{0.f};    // u0, v0, u1, v1
        Vec2 size{0.f};  // texels
    };

    GlyphAtlas();

    // The slot of a glyph placed before, marked as used this frame; null if it is not here.
    const Slot* find(Key key);
    // Places a bitmap of w × h coverage bytes, rows top down `pitch` bytes apart. Null when
    // there is no room this frame.
    const Slot* add(Key key, int w, int h, const std::uint8_t* coverage, int pitch);
    // The end of a frame: the changed rows are marked for upload; an atlas that overflowed
    // starts over empty.
    void endFrame();

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    std::size_t glyphCount() const { return slots_.size(); }
    std::size_t shelfCount() const { return shelves_.size(); }

  private:
    struct Shelf {
        int y = 0, height = 0, penX = 1;
        long long lastUsed = 0;
        std::vector<Key> keys;
    };
    struct Entry {
        Slot slot;
        std::size_t shelf = 0;
    };
    Shelf* shelfFor(int w, int h);
    Shelf* reclaim(int h);
    void markRows(int first, int end);
    void clear();

    std::shared_ptr<Texture> texture_;
    std::unordered_map<Key, Entry> slots_;
    std::vector<Shelf> shelves_;
    int nextShelfY_ = 1;
    long long frame_ = 1;
    int dirtyFirst_ = kSize, dirtyEnd_ = 0;
    bool overflowed_ = false;
};

}  // namespace dl
