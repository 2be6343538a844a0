#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace dl {

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Repeat, Clamp };

// An RGBA8 image on the CPU, row 0 at the bottom (as uvs count). Shared by
// std::shared_ptr; after editing pixels call changed() so the GPU copy is refreshed.
class Texture {
  public:
    Texture() = default;
    Texture(int width, int height, const Vec4& fill = Vec4(1.f));

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }

    // Colours in 0..1; coordinates outside the image are ignored / read as clear.
    void setPixel(int x, int y, const Vec4& colour);
    Vec4 pixel(int x, int y) const;
    // Blends colour over the pixel by its alpha.
    void blendPixel(int x, int y, const Vec4& colour);

    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Repeat;
    bool mipmaps = true;
    std::string name;

    void changed() { ++version_; }
    std::uint64_t version() const { return version_; }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace dl
