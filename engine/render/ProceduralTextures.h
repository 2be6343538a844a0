#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCanvas.h"

namespace dl {

// Images drawn by code: the game ships no image files. Sizes in pixels; colours in 0..1.
// Everything is deterministic (noise takes its own seed, not the game's generator).
class ProceduralTextures {
  public:
    static std::shared_ptr<Texture> solid(const Vec4& colour, int size = 4);
    // Bands across x (vertical stripes) or across y.
    static std::shared_ptr<Texture> stripes(const Vec4& a, const Vec4& b, int count,
                                            bool vertical = true, int size = 64);
    static std::shared_ptr<Texture> checker(const Vec4& a, const Vec4& b, int cells = 8,
                                            int size = 64);
    // Value noise around base, each channel moved by up to ±amount.
    static std::shared_ptr<Texture> noise(const Vec4& base, float amount, unsigned seed,
                                          int size = 64, int cellSize = 8);
    // From bottom to top.
    static std::shared_ptr<Texture> verticalGradient(const Vec4& bottom, const Vec4& top,
                                                     int size = 64);
    // From the centre to the edge.
    static std::shared_ptr<Texture> radialGradient(const Vec4& centre, const Vec4& edge,
                                                   int size = 64);
    // Bold outlined text ("3", "2", "1", "GO!"), painted when first drawn: in the UI's type
    // through the installed TextPainter, else in a block font (digits, A–Z, "!", "?", "x",
    // "+", "-", ".", ":" and space). Transparent background, clamped edges.
    static std::shared_ptr<Texture> label(std::string_view text, const Vec4& fill,
                                          const Vec4& outline, int height = 128);
    // A white-on-clear symbol from a shape (tint it with the material or image colour),
    // clamped edges. It is painted when first drawn or read.
    static std::shared_ptr<Texture> symbol(TextureCanvas::Shape shape, int size = 128);
    // A round white spot whose alpha fades to the edge: the particles' sprite.
    static std::shared_ptr<Texture> softDot(int size = 32);
    // Track-surface presets.
    static std::shared_ptr<Texture> road(int size = 128);
    static std::shared_ptr<Texture> grass(int size = 64);
    static std::shared_ptr<Texture> bricks(const Vec4& brick, const Vec4& mortar, int size = 64);
    static std::shared_ptr<Texture> planks(const Vec4& wood, int size = 64);
};

}  // namespace dl
