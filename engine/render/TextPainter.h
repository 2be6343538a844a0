#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace dl {

class Texture;

// Paints a line of text in the UI's own type into a texture, for text shown in the world (the
// training countdown's digits), so that it matches the overlay's labels. The window's back end
// installs one, since it has the UI's font; without one (headless, or no font on the machine)
// ProceduralTextures::label draws its block letters instead.
class TextPainter {
  public:
    virtual ~TextPainter() = default;

    // Fills `out` (cleared to zero) with the text, centred and as large as fits, in `fill`
    // with an `outline` around it. False when it cannot, and `out` is left clear.
    virtual bool paint(std::string_view text, const Vec4& fill, const Vec4& outline,
                       Texture& out) = 0;

    // The painter stays owned by the caller, who takes it out (null) before it goes.
    static void install(TextPainter* painter);
    static TextPainter* installed();
};

}  // namespace dl
