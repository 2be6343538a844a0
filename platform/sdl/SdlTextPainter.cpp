/*
 * Draws a line of text with an outline into a texture, centred and scaled to fit. The font is
 * rendered twice at one size, plain and outlined, and each result is reduced to a map of alpha
 * coverage. paint() measures the outlined map, renders again at a corrected size if the fit is
 * off, then blends both maps pixel by pixel. The font is opened anew for each rendering, while
 * SDL_ttf itself stays started for the painter's lifetime.
 */
#include "platform/sdl/SdlTextPainter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"
#include "platform/sdl/internal/FontFinder.h"

namespace dl {
namespace {

// The outline's width as a share of the font's size.
constexpr float kOutlineShare = 0.07f;
// Room left round the text inside the texture.
constexpr float kFill = 0.92f;

struct Coverage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;  // rows top down
    // Outside the map coverage is zero, which lets paint() sample both maps at shifted positions
    // without checking bounds.
    std::uint8_t at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return alpha[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
};

// Renders in white, so alpha alone carries the glyph shape. Any failure gives an empty Coverage of
// width 0, which paint() tests for.
Coverage render(TTF_Font* font, const std::string& text) {
    Coverage c;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return c;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return c;
    if (SDL_LockSurface(argb) == 0) {
        c.width = argb->w;
        c.height = argb->h;
        c.alpha.resize(std::size_t(c.width) * std::size_t(c.height));
        for (int y = 0; y < c.height; ++y) {
            // Rows are stepped by pitch, since a surface may pad them beyond width times four
            // bytes. In ARGB8888 the top byte of each pixel is alpha.
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const std::uint8_t*>(argb->pixels) + std::ptrdiff_t(y) * argb->pitch);
            for (int x = 0; x < c.width; ++x)
                c.alpha[std::size_t(y) * std::size_t(c.width) + std::size_t(x)] =
                    std::uint8_t(row[x] >> 24);
        }
        SDL_UnlockSurface(argb);
    }
    SDL_FreeSurface(argb);
    return c;
}

// Where the rendering has ink: its first column and row, and past its last.
struct Ink {
    int x0, y0, x1, y1;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

Ink inkOf(const Coverage& c) {
    // Starts inverted, so a map without ink keeps a width of zero or less.
    Ink ink{c.width, c.height, 0, 0};
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            if (c.at(x, y)) {
                ink = {std::min(ink.x0, x), std::min(ink.y0, y), std::max(ink.x1, x + 1),
                       std::max(ink.y1, y + 1)};
            }
    return ink;
}

struct Rendered {
    Coverage body, edge;
    int rim = 0;
};

Rendered renderAt(const std::string& file, const std::string& text, int size) {
    Rendered r;
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (!font) return r;
    // At least one pixel, so small text keeps an outline; size 117 gives int(8.19) = 8.
    r.rim = std::max(1, int(float(size) * kOutlineShare));
    // The plain text comes first because the outline setting stays on the font once made.
    r.body = render(font, text);
    TTF_SetFontOutline(font, r.rim);
    r.edge = render(font, text);
    TTF_CloseFont(font);
    return r;
}

}  // namespace

SdlTextPainter::SdlTextPainter() {
    file_ = FontFinder::find(true);
    // TTF_Init runs only when a font was found, and started_ makes the destructor's TTF_Quit match
    // a successful start.
    started_ = !file_.empty() && TTF_Init() == 0;
}

SdlTextPainter::~SdlTextPainter() {
    if (started_) TTF_Quit();
}

bool SdlTextPainter::paint(std::string_view text, const Vec4& fill, const Vec4& outline,
                           Texture& out) {
    // Every false return comes before the first pixel is written, so a refused texture is
    // unchanged.
    if (!started_ || out.format() != TextureFormat::Rgba8) return false;
    const std::string line(text);
    // A first rendering at the texture's height, then one scaled so its ink fits.
    int size = std::max(8, int(float(out.height()) * kFill));
    Rendered r = renderAt(file_, line, size);
    Ink ink = inkOf(r.edge);
    if (r.body.width == 0 || ink.width() <= 0) return false;
    // The tighter side decides. In a 256 by 128 texture the first size is 117; ink 300 wide gives
    // 300 / 235.52 = 1.27, and the second size is 91. Within 2 percent the first rendering is
    // kept, as the margin absorbs that much.
    const float over = std::max(float(ink.width()) / (float(out.width()) * kFill),
                                float(ink.height()) / (float(out.height()) * kFill));
    if (std::abs(over - 1.f) > 0.02f) {
        size = std::max(8, int(float(size) / over));
        r = renderAt(file_, line, size);
        ink = inkOf(r.edge);
        if (r.body.width == 0 || ink.width() <= 0) return false;
    }
    const Coverage& edge = r.edge;
    const Coverage& body = r.body;
    const int rim = r.rim;
    // The ink's middle on the texture's; the plain rendering sits `rim` in from the outlined.
    const int left = (out.width() - ink.width()) / 2 - ink.x0;
    const int top = (out.height() - ink.height()) / 2 - ink.y0;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const int ex = x - left, ey = y - top;
            const float a = float(edge.at(ex, ey)) / 255.f;
            const float b = float(body.at(ex - rim, ey - rim)) / 255.f;
            // Pixels without coverage are skipped and keep what the texture held, so the caller
            // decides the background.
            if (a <= 0.f && b <= 0.f) continue;
            Vec4 c = Vec4(Vec3(outline), outline.a * a);
            // The fill covers the outline by its own coverage: b = 0.5 gives a colour halfway
            // between them. Taking the larger alpha keeps the seam between the two from turning
            // transparent.
            c = Vec4(glm::mix(Vec3(c), Vec3(fill), b), std::max(c.a, fill.a * b));
            out.setPixel(x, out.height() - 1 - y, c);  // texture rows count from the bottom
        }
    return true;
}

}  // namespace dl
