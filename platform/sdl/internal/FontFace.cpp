/*
 * Wraps an open SDL_ttf font and answers layout questions from a cache. glyph() calls measure()
 * the first time a character is asked for, and measure() calls render() to learn the bitmap's size
 * and whether it holds any ink. The font must be closed before SDL_ttf shuts down, so a face may
 * not outlive the library's session.
 */
#include "platform/sdl/internal/FontFace.h"

#include <SDL_ttf.h>

namespace dl {

FontFace::FontFace(TTF_Font* font, int pixels)
    : font_(font),
      pixels_(pixels),
      ascent_(float(TTF_FontAscent(font))),
      lineHeight_(float(TTF_FontLineSkip(font))) {}

FontFace::~FontFace() {
    TTF_CloseFont(font_);
}

FontFace::Bitmap FontFace::render(char32_t c) const {
    Bitmap b;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font_, Uint32(c), SDL_Color{255, 255, 255, 255});
    if (!s) return b;
    // Blended glyphs come as ARGB8888; only the coverage is kept.
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888 && SDL_LockSurface(s) == 0) {
        b.width = s->w;
        b.height = s->h;
        b.coverage.resize(std::size_t(s->w) * std::size_t(s->h));
        for (int y = 0; y < s->h; ++y) {
            // Rows are stepped by pitch, since a surface may pad each row beyond its width.
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const std::uint8_t*>(s->pixels) + std::ptrdiff_t(y) * s->pitch);
            for (int x = 0; x < s->w; ++x)
                b.coverage[std::size_t(y) * std::size_t(s->w) + std::size_t(x)] =
                    std::uint8_t(row[x] >> 24);
        }
        SDL_UnlockSurface(s);
    }
    SDL_FreeSurface(s);
    return b;
}

FontFace::Glyph FontFace::measure(char32_t c, Bitmap* rendered) const {
    Glyph g;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // A failed lookup yields a glyph with no advance, size or ink, which glyph() then caches like
    // any other.
    if (TTF_GlyphMetrics32(font_, Uint32(c), &minX, &maxX, &minY, &maxY, &advance) != 0) return g;
    g.advance = float(advance);
    Bitmap b = render(c);
    if (b.width <= 0 || b.height <= 0) return g;
    // The offset is normally negative: an ascent of 20 and a height of 25 put the bitmap's bottom
    // 5 below the baseline.
    g.size = {float(b.width), float(b.height)};
    // The bitmap spans the font's whole line, ascent at its top.
    g.offset = {0.f, ascent_ - float(b.height)};
    for (std::uint8_t a : b.coverage)
        if (a) {
            g.ink = true;
            break;
        }
    if (rendered) *rendered = std::move(b);
    return g;
}

// `rendered` is filled only by the call that first measures the character; later calls leave it
// untouched, and render() gives the bitmap again. The returned reference survives later
// insertions, as an unordered_map does not move its elements.
const FontFace::Glyph& FontFace::glyph(char32_t c, Bitmap* rendered) {
    if (c < ascii_.size()) {
        if (!asciiKnown_[c]) {
            ascii_[c] = measure(c, rendered);
            asciiKnown_[c] = true;
        }
        return ascii_[c];
    }
    auto it = others_.find(c);
    if (it == others_.end()) it = others_.emplace(c, measure(c, rendered)).first;
    return it->second;
}

float FontFace::kerning(char32_t previous, char32_t next) const {
    return float(TTF_GetFontKerningSizeGlyphs32(font_, Uint32(previous), Uint32(next)));
}

}  // namespace dl
