#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "platform/sdl/GlyphAtlas.h"

namespace dl {

class FontFace;
class UiGeometry;
struct GlyphBitmap;
struct Rect;

enum class TextAlignment;

// Lays out and emits the overlay's labels with SDL2_ttf. Glyphs are rasterised at a few
// fixed sizes (see rasterSize) into one shared single-channel atlas, and drawn scaled to the
// label's size: a label that an animation scales reuses the glyphs of its size at rest, so
// no frame of the animation renders or uploads anything. Without SDL2_ttf or without the
// font file, it says so once and draws each character as a small box, so labels stay placed
// and the game goes on.
class FontLibrary {
  public:
    // Looks for the font in the given folders (the standard ones when empty).
    explicit FontLibrary(std::vector<std::string> folders = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Lines split at '\n' and wrapped at spaces to the rect's width; aligned in the rect.
    // restPixelSize is the label's size without the scales of its animations, which picks the
    // glyphs' raster size (0: the same as pixelSize).
    void draw(UiGeometry& out, std::string_view utf8, const Rect& rect, float pixelSize, bool bold,
              TextAlignment alignment, const Vec4& colour, float restPixelSize = 0.f);
    // The end of the frame's labels: marks what they added to the atlas for upload.
    void commit();
    bool hasFont() const { return state_ == State::Ready; }
    // The atlas's GL copy is gone with the context: its pixels are kept, so nothing needs
    // doing beyond marking it changed.
    void contextLost();

    // The size glyphs for a label of this many pixels are rasterised at: the smallest fixed
    // size at least as large (steps of about an eighth), so they are only ever scaled down a
    // little. Sizes are bounded, so a label scaled to a huge size cannot ask for a glyph
    // bigger than the atlas.
    static int rasterSize(float pixels);
    const GlyphAtlas& atlas() const { return atlas_; }

  private:
    enum class State { Untried, Ready, Missing };
    struct Face {
        std::unique_ptr<FontFace> font;
        std::uint32_t id = 0;
        bool digitsPlaced = false;
        long long lastDrawn = 0;
    };
    bool ensureStarted();
    Face* face(int pixels, bool bold);
    const GlyphAtlas::Slot* place(Face& face, char32_t c, GlyphBitmap* rendered);
    void placeDigits();

    State state_ = State::Untried;
    bool ttfStarted_ = false;
    std::vector<std::string> folders_;
    std::string regular_, bold_;
    std::map<std::pair<int, bool>, Face> faces_;
    GlyphAtlas atlas_;
    long long frame_ = 0;
};

}  // namespace dl
