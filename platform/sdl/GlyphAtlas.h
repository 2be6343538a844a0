#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace dl {

// One face at one pixel size: glyphs rendered by SDL2_ttf on first use and packed into a
// texture in rows. When the texture is full it starts over (the next frame re-adds what it
// needs), so a long run with many sizes cannot grow without end.
class GlyphAtlas {
  public:
    static constexpr int kSize = 1024;

    struct Glyph {
        Vec4 uv{0.f};      // u0, v0, u1, v1 in the atlas
        Vec2 size{0.f};    // pixels of the bitmap
        Vec2 offset{0.f};  // from the pen on the baseline to the bitmap's bottom left
        float advance = 0.f;
        bool drawn = false;  // has a bitmap (spaces have none)
    };

    // Takes ownership of the font.
    GlyphAtlas(TTF_Font* font, int pixelSize);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // By value: a full atlas starts over, which forgets earlier glyphs.
    Glyph glyph(char32_t codepoint);
    float kerning(char32_t previous, char32_t next) const;
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // negative, below the baseline
    float lineHeight() const { return lineHeight_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Upload pending pixels: call once before drawing with the atlas.
    void commit();

  private:
    Glyph render(char32_t codepoint);
    bool place(int w, int h, int& x, int& y);
    void restart();

    TTF_Font* font_;
    int pixelSize_;
    float ascent_, descent_, lineHeight_;
    std::shared_ptr<Texture> texture_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    bool dirty_ = false;
};

}  // namespace dl
