#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace dl {

// A glyph as the font renders it: how much of each pixel it covers.
struct GlyphBitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;  // rows top down
};

// One face (regular or bold) at one pixel size, through SDL2_ttf: its line metrics, and for
// each character its advance and where its bitmap sits. What it measured is kept, so laying
// out a label does not go back to the font renderer; bitmaps are rendered on request.
class FontFace {
  public:
    struct Glyph {
        float advance = 0.f;
        Vec2 size{0.f};    // bitmap pixels; the bitmap spans the font's whole line
        Vec2 offset{0.f};  // from the pen on the baseline to the bitmap's bottom left
        bool ink = false;  // has a bitmap with something in it (spaces have none)
    };
    using Bitmap = GlyphBitmap;

    // Takes ownership of the font, opened at `pixels`.
    FontFace(TTF_Font* font, int pixels);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int pixels() const { return pixels_; }
    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    // Measured on first use, by rendering it once; that first bitmap goes to `rendered`
    // when one is given.
    const Glyph& glyph(char32_t codepoint, Bitmap* rendered = nullptr);
    Bitmap render(char32_t codepoint) const;
    float kerning(char32_t previous, char32_t next) const;

  private:
    Glyph measure(char32_t codepoint, Bitmap* rendered) const;

    TTF_Font* font_;
    int pixels_;
    float ascent_, lineHeight_;
    std::array<Glyph, 128> ascii_{};
    std::array<bool, 128> asciiKnown_{};
    std::unordered_map<char32_t, Glyph> others_;
};

}  // namespace dl
