#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "platform/sdl/GlyphAtlas.h"

namespace dl {

class UiGeometry;
struct Rect;

enum class TextAlignment;

// Lays out and emits the overlay's labels with SDL2_ttf: one glyph atlas per face and pixel
// size. Without SDL2_ttf or without the font file, it says so once and draws each
// character as a small box, so labels stay placed and the game goes on.
class FontLibrary {
  public:
    // Looks for the font in the given folders (the standard ones when empty).
    explicit FontLibrary(std::vector<std::string> folders = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Lines split at '\n' and wrapped at spaces to the rect's width; aligned in the rect.
    void draw(UiGeometry& out, std::string_view utf8, const Rect& rect, float pixelSize, bool bold,
              TextAlignment alignment, const Vec4& colour);
    // Uploads what the frame's labels added to the atlases.
    void commit();
    bool hasFont() const { return state_ == State::Ready; }
    // The atlases' GL copies are gone with the context: their pixels are kept, so nothing
    // needs doing beyond marking them changed.
    void contextLost();

  private:
    enum class State { Untried, Ready, Missing };
    bool ensureStarted();
    GlyphAtlas* atlas(int pixelSize, bool bold);

    State state_ = State::Untried;
    bool ttfStarted_ = false;
    std::vector<std::string> folders_;
    std::string regular_, bold_;
    std::map<std::pair<int, bool>, std::unique_ptr<GlyphAtlas>> atlases_;
};

}  // namespace dl
