#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace dl {

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Repeat, Clamp };
// Rgba8: four bytes a pixel. Alpha8: one byte a pixel, read as white of that alpha (glyph
// coverage: a quarter of the memory of the same picture in RGBA).
enum class TextureFormat { Rgba8, Alpha8 };

// An image on the CPU, row 0 at the bottom (as uvs count). Shared by std::shared_ptr; after
// editing pixels call changed() (or changedRows() when only some rows moved) so that the GPU
// copy is refreshed.
class Texture {
  public:
    Texture() = default;
    Texture(int width, int height, const Vec4& fill = Vec4(1.f));
    // Cleared to zero.
    Texture(int width, int height, TextureFormat format);
    // An RGBA picture of known size whose pixels `paint` fills in the first time anything
    // asks for them, so one that is never drawn (in a headless run, a panel never shown) costs
    // nothing to make. `paint` is given the texture, cleared to zero.
    static std::shared_ptr<Texture> deferred(int width, int height,
                                             std::function<void(Texture&)> paint);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    int bytesPerPixel() const { return format_ == TextureFormat::Alpha8 ? 1 : 4; }
    const std::vector<std::uint8_t>& pixels() const {
        paintIfDeferred();
        return pixels_;
    }
    std::vector<std::uint8_t>& pixels() {
        paintIfDeferred();
        return pixels_;
    }

    // Colours in 0..1; coordinates outside the image are ignored / read as clear. An Alpha8
    // texture keeps the alpha and reads as white.
    void setPixel(int x, int y, const Vec4& colour);
    Vec4 pixel(int x, int y) const;
    // Blends colour over the pixel by its alpha.
    void blendPixel(int x, int y, const Vec4& colour);

    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Repeat;
    bool mipmaps = true;
    std::string name;

    void changed();
    // Only rows first .. first + count - 1 changed: a GPU copy that is at most a few changes
    // behind refreshes just the rows changed since.
    void changedRows(int first, int count);
    std::uint64_t version() const { return version_; }
    // The rows changed since the copy of `version` was made, as [first, end); false when
    // that is not known (too long ago, or the whole picture changed): refresh everything.
    bool rowsChangedSince(std::uint64_t version, int& first, int& end) const;

  private:
    void paintIfDeferred() const {
        if (paint_) paintNow();
    }
    void paintNow() const;

    struct RowChange {
        std::uint64_t version = 0;
        int first = 0, end = 0;
    };
    static constexpr std::size_t kRowHistory = 8;

    int width_ = 0;
    int height_ = 0;
    TextureFormat format_ = TextureFormat::Rgba8;
    std::vector<std::uint8_t> pixels_;
    mutable std::function<void(Texture&)> paint_;  // deferred painting, until it has run
    std::uint64_t version_ = 1;
    RowChange rowChanges_[kRowHistory];  // by version modulo the history
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace dl
