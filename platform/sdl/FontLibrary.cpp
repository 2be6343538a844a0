/*
 * Turns label strings into quads: draw picks a face by the label's size at rest, wraps the text by
 * scaled advances and emits one quad per inked glyph from the shared atlas. The font is looked up
 * and SDL_ttf started by the first draw with something to show; if that or a later opening of a
 * face fails, labels stay boxes for the life of the object. After the frame's draws, commit closes
 * the frame for the atlas and moves frame_ on.
 */
#include "platform/sdl/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "platform/sdl/UiGeometry.h"
#include "platform/sdl/internal/FontFace.h"
#include "platform/sdl/internal/FontFinder.h"

namespace dl {
namespace {

constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 200;
// Every pixel up to 12, then steps of about an eighth.
constexpr int kRasterSizes[] = {4,  5,  6,  7,  8,  9,   10,  11,  12,  14,  16,
                                18, 20, 22, 24, 28, 32,  36,  40,  44,  48,  56,
                                64, 72, 80, 88, 96, 112, 128, 144, 160, 176, 200};
// The counters change all through a run: their digits are placed as soon as a face is used,
// so that a new digit never needs an upload later.
constexpr std::u32string_view kDigits = U"0123456789";

// The lead byte's high bits tell how many continuation bytes follow, each adding six bits. For
// 0xC3 0xA9, extra is 1: 0xC3 & 0x1f is 3, and 3 << 6 | 0x29 gives 0xE9. A sequence cut off by the
// end of the string counts as broken.
std::u32string decode(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int extra = c < 0x80         ? 0
                          : (c >> 5) == 6  ? 1
                          : (c >> 4) == 14 ? 2
                          : (c >> 3) == 30 ? 3
                                           : -1;
        bool valid = extra >= 0 && i + std::size_t(extra) < s.size();
        char32_t cp = extra > 0 ? c & (0x3f >> extra) : c;
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + std::size_t(k)]);
            valid = (next & 0xc0) == 0x80;
            cp = (cp << 6) | (next & 0x3f);
        }
        // A broken sequence shows as one mark instead of garbage.
        out.push_back(valid ? cp : U'?');
        // After a broken sequence only one byte is skipped, so a good character right behind it is
        // still read.
        i += valid ? std::size_t(extra) + 1 : 1;
    }
    return out;
}

struct Line {
    std::u32string text;
    float width = 0.f;
};

// Horizontal and vertical placement of an alignment: 0 start, 0.5 middle, 1 end.
Vec2 alignmentFactors(TextAlignment a) {
    // The value counts through a three by three grid, row by row from the top left: 5 is column 2,
    // row 1, which gives {1, 0.5}, the right edge at middle height.
    const int i = static_cast<int>(a);
    return {float(i % 3) * 0.5f, 1.f - float(i / 3) * 0.5f};
}

}  // namespace

FontLibrary::FontLibrary(std::vector<std::string> folders) : folders_(std::move(folders)) {
    if (folders_.empty()) folders_ = FontFinder::standardFolders();
}

FontLibrary::~FontLibrary() {
    // The faces hold TTF_Font handles, which must not be closed after TTF_Quit, so they go first.
    faces_.clear();
    if (ttfStarted_) TTF_Quit();
}

int FontLibrary::rasterSize(float pixels) {
    // The 0.01 absorbs float noise: 12.005 stays at 12 instead of moving up to 14. The clamp's
    // upper end is also the table's last entry, so lower_bound always finds one.
    const int wanted = std::clamp(int(std::ceil(pixels - 0.01f)), kMinPixels, kMaxPixels);
    return *std::lower_bound(std::begin(kRasterSizes), std::end(kRasterSizes), wanted);
}

bool FontLibrary::ensureStarted() {
    if (state_ != State::Untried) return state_ == State::Ready;
    // Set before the attempt, so each early return below leaves it in place and neither the search
    // nor the log line is repeated on later draws.
    state_ = State::Missing;
    regular_ = FontFinder::find(false, folders_);
    bold_ = FontFinder::find(true, folders_);
    if (regular_.empty()) {
        Log::line("No UI font: DejaVuSans.ttf is not in " + folders_.front() +
                  " (install fonts-dejavu-core); labels are drawn as boxes");
        return false;
    }
    if (TTF_Init() != 0) {
        Log::line(std::string("Cannot start the font renderer: ") + TTF_GetError() +
                  "; labels are drawn as boxes");
        return false;
    }
    ttfStarted_ = true;
    state_ = State::Ready;
    return true;
}

FontLibrary::Face* FontLibrary::face(int pixels, bool bold) {
    auto key = std::pair{pixels, bold};
    auto it = faces_.find(key);
    if (it == faces_.end()) {
        const std::string& file = bold ? bold_ : regular_;
        TTF_Font* font = TTF_OpenFont(file.c_str(), pixels);
        if (!font) {
            Log::line("Cannot open the font " + file + ": " + TTF_GetError() +
                      "; labels are drawn as boxes");
            state_ = State::Missing;
            faces_.clear();
            return nullptr;
        }
        Face f;
        f.font = std::make_unique<FontFace>(font, pixels);
        // Unique because faces are never removed singly; the map is emptied only on the failure
        // above, after which no face is asked for. The id is the upper half of the atlas key, so
        // two faces cannot share a glyph's slot.
        f.id = std::uint32_t(faces_.size());
        it = faces_.emplace(key, std::move(f)).first;
    }
    it->second.lastDrawn = frame_;
    return &it->second;
}

// Looks in the atlas first, then uses the caller's bitmap if it holds pixels, and renders the
// glyph only when neither helps. Null when the atlas has no room this frame.
const GlyphAtlas::Slot* FontLibrary::place(Face& face, char32_t c, GlyphBitmap* rendered) {
    const GlyphAtlas::Key key = (GlyphAtlas::Key(face.id) << 32) | GlyphAtlas::Key(c);
    if (const GlyphAtlas::Slot* slot = atlas_.find(key)) return slot;
    FontFace::Bitmap fresh;
    if (!rendered || rendered->coverage.empty()) {
        fresh = face.font->render(c);
        rendered = &fresh;
    }
    return atlas_.add(key, rendered->width, rendered->height, rendered->coverage.data(),
                      rendered->width);
}

void FontLibrary::draw(UiGeometry& out, std::string_view utf8, const Rect& rect, float pixelSize,
                       bool bold, TextAlignment alignment, const Vec4& colour,
                       float restPixelSize) {
    if (utf8.empty() || colour.a <= 0.f) return;
    const int size = std::clamp(int(std::lround(pixelSize)), kMinPixels, kMaxPixels);
    Face* face = ensureStarted()
                     ? this->face(rasterSize(restPixelSize > 0.f ? restPixelSize : pixelSize), bold)
                     : nullptr;
    FontFace* a = face ? face->font.get() : nullptr;
    // Glyph metrics are in the face's pixels; the label's are this many times those.
    const float k = a ? std::max(pixelSize, 0.f) / float(a->pixels()) : 1.f;
    // Without a font, each character is a box of half the size's width.
    auto advance = [&](char32_t c) {
        return a ? a->glyph(c).advance * k : (c == U' ' ? float(size) * 0.3f : float(size) * 0.55f);
    };
    const float lineHeight = a ? a->lineHeight() * k : float(size) * 1.15f;

    std::vector<Line> lines(1);
    std::u32string word;
    float wordWidth = 0.f;
    // A word carries its trailing space. If it does not fit, the spaces ending the old line are
    // dropped so that they don't shift centred or right-aligned text: with a width of 100, a line
    // of 70 ending in a space of 5 and a word of 40, the line shrinks to 65 and the word opens the
    // next. A word wider than the rect stays whole on its own line.
    auto flushWord = [&] {
        Line& l = lines.back();
        if (!l.text.empty() && l.width + wordWidth > rect.width()) {
            while (!l.text.empty() && l.text.back() == U' ')
                l.width -= advance(U' '), l.text.pop_back();
            lines.push_back({});
        }
        lines.back().text += word;
        lines.back().width += wordWidth;
        word.clear();
        wordWidth = 0.f;
    };
    for (char32_t c : decode(utf8)) {
        if (c == U'\n') {
            flushWord();
            lines.push_back({});
            continue;
        }
        word.push_back(c);
        wordWidth += advance(c);
        if (c == U' ') flushWord();
    }
    // The last word has no space or line break behind it to flush it.
    flushWord();

    const Vec2 f = alignmentFactors(alignment);
    const float blockHeight = lineHeight * float(lines.size());
    // y grows upwards, so lines are placed from the top down. In a rect 100 high, a block of 40
    // starts 0, 30 or 60 below the upper edge for top, middle and bottom.
    float top = rect.max.y - (rect.height() - blockHeight) * (1.f - f.y);
    for (const Line& line : lines) {
        float x = rect.min.x + (rect.width() - line.width) * f.x;
        const float baseline = top - (a ? a->ascent() * k : float(size));
        char32_t previous = 0;
        for (char32_t c : line.text) {
            if (!a) {
                if (c != U' ')
                    out.quad(Rect{{x + 1.f, baseline},
                                  {x + float(size) * 0.45f, baseline + float(size) * 0.7f}},
                             {0.f, 0.f, 1.f, 1.f}, colour, nullptr);
                x += advance(c);
                continue;
            }
            if (previous) x += a->kerning(previous, c) * k;
            FontFace::Bitmap rendered;
            const FontFace::Glyph& g = a->glyph(c, &rendered);
            if (g.ink) {
                // A glyph without a slot is left out, but x still advances, so the rest of the
                // line keeps its place.
                if (const GlyphAtlas::Slot* slot = place(*face, c, &rendered)) {
                    // Only the quad's corner is rounded to whole pixels; x keeps its fraction, so
                    // rounding errors don't add up along the line.
                    Vec2 at(std::round(x + g.offset.x * k), std::round(baseline + g.offset.y * k));
                    out.quad(Rect{at, at + g.size * k}, slot->uv, colour, atlas_.texture());
                }
            }
            x += g.advance * k;
            previous = c;
        }
        top -= lineHeight;
    }
}

void FontLibrary::placeDigits() {
    for (auto& [key, face] : faces_) {
        // Faces not drawn this frame wait until they are, so digits take no atlas room for sizes
        // no longer on screen.
        if (face.digitsPlaced || face.lastDrawn != frame_) continue;
        face.digitsPlaced = true;
        for (char32_t c : kDigits)
            if (face.font->glyph(c).ink) place(face, c, nullptr);
    }
}

void FontLibrary::commit() {
    // Not in the first frame: the first picture should come as soon as it can.
    if (frame_ > 0) placeDigits();
    // Comes after the digits, so their rows are marked for upload with this frame's; frame_ moves
    // last because placeDigits compares it with lastDrawn.
    atlas_.endFrame();
    ++frame_;
}

void FontLibrary::contextLost() {
    atlas_.texture()->changed();
}

}  // namespace dl
