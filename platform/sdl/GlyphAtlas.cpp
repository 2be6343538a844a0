#include "platform/sdl/GlyphAtlas.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace dl {

GlyphAtlas::GlyphAtlas(TTF_Font* font, int pixelSize)
    : font_(font),
      pixelSize_(pixelSize),
      ascent_(float(TTF_FontAscent(font))),
      descent_(float(TTF_FontDescent(font))),
      lineHeight_(float(TTF_FontLineSkip(font))),
      texture_(std::make_shared<Texture>(kSize, kSize, Vec4(1.f, 1.f, 1.f, 0.f))) {
    texture_->mipmaps = false;
    texture_->wrap = TextureWrap::Clamp;
    texture_->name = "glyphs " + std::to_string(pixelSize);
}

GlyphAtlas::~GlyphAtlas() {
    TTF_CloseFont(font_);
}

void GlyphAtlas::restart() {
    glyphs_.clear();
    std::fill(texture_->pixels().begin(), texture_->pixels().end(), std::uint8_t(0));
    penX_ = penY_ = 1;
    rowHeight_ = 0;
    dirty_ = true;
}

bool GlyphAtlas::place(int w, int h, int& x, int& y) {
    if (w + 2 > kSize || h + 2 > kSize) return false;
    if (penX_ + w + 1 > kSize) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + h + 1 > kSize) return false;
    x = penX_;
    y = penY_;
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
}

GlyphAtlas::Glyph GlyphAtlas::render(char32_t c) {
    Glyph g;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, Uint32(c), &minX, &maxX, &minY, &maxY, &advance) != 0) return g;
    g.advance = float(advance);
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font_, Uint32(c), SDL_Color{255, 255, 255, 255});
    if (!s) return g;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    if (!rgba) return g;
    int x = 0, y = 0;
    if (!place(rgba->w, rgba->h, x, y)) {
        restart();
        if (!place(rgba->w, rgba->h, x, y)) {
            SDL_FreeSurface(rgba);
            return g;
        }
    }
    // The surface's rows run top down; the texture's bottom up.
    auto& pixels = texture_->pixels();
    for (int row = 0; row < rgba->h; ++row) {
        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
        const int ty = y + rgba->h - 1 - row;
        std::copy(src, src + rgba->w * 4, pixels.begin() + (std::ptrdiff_t(ty) * kSize + x) * 4);
    }
    const float inv = 1.f / float(kSize);
    g.uv = {float(x) * inv, float(y) * inv, float(x + rgba->w) * inv, float(y + rgba->h) * inv};
    g.size = {float(rgba->w), float(rgba->h)};
    // The bitmap spans the font's whole line, ascent at its top.
    g.offset = {0.f, ascent_ - float(rgba->h)};
    g.drawn = true;
    dirty_ = true;
    SDL_FreeSurface(rgba);
    return g;
}

GlyphAtlas::Glyph GlyphAtlas::glyph(char32_t c) {
    auto it = glyphs_.find(c);
    if (it != glyphs_.end()) return it->second;
    Glyph g = render(c);
    return glyphs_.emplace(c, g).first->second;
}

float GlyphAtlas::kerning(char32_t previous, char32_t next) const {
    return float(TTF_GetFontKerningSizeGlyphs32(font_, Uint32(previous), Uint32(next)));
}

void GlyphAtlas::commit() {
    if (!dirty_) return;
    texture_->changed();
    dirty_ = false;
}

}  // namespace dl
