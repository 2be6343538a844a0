#pragma once

#include <string>

#include "engine/render/TextPainter.h"

namespace dl {

// Paints world text (the countdown's digits) in the overlay's bold face through SDL2_ttf, so
// it matches the labels. Without the font renderer or the font file it paints nothing and
// the block letters stand in (the labels' own fallback says why, once).
class SdlTextPainter final : public TextPainter {
  public:
    SdlTextPainter();
    ~SdlTextPainter() override;
    SdlTextPainter(const SdlTextPainter&) = delete;
    SdlTextPainter& operator=(const SdlTextPainter&) = delete;

    bool paint(std::string_view text, const Vec4& fill, const Vec4& outline,
               Texture& out) override;

  private:
    bool started_ = false;
    std::string file_;
};

}  // namespace dl
