/*
 * Computes textures from formulas, pixel by pixel. Most functions pass a colour function to
 * fillWith(), which runs it over the whole image at once, while label() and symbol() hand a
 * painter to Texture::deferred() to be run later. The irregular surfaces draw on an integer hash
 * instead of a random generator, so the same arguments give the same picture. Gradients, labels,
 * symbols and the soft dot are also switched to clamped edges.
 */
#include "engine/render/ProceduralTextures.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <string>

#include "engine/render/TextPainter.h"
#include "engine/render/TextureCanvas.h"
#include "engine/render/internal/BlockFont.h"

namespace dl {
namespace {

using C = TextureCanvas;

// Calls colourAt with integer pixel coordinates, row by row from y = 0, and announces the change
// once at the end. A caller that edits pixels afterwards has to call changed() again, as road()
// does.
std::shared_ptr<Texture> fillWith(int w, int h, auto&& colourAt) {
    auto t = std::make_shared<Texture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->setPixel(x, y, colourAt(x, y));
    t->changed();
    return t;
}

// A repeatable hash in 0..1 for integer lattice points.
float hash(int x, int y, unsigned seed) {
    // Unsigned arithmetic wraps on overflow, so large or negative coordinates still give a defined
    // result.
    std::uint32_t h =
        std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffffu) / 65535.f;
}

// Smooth value noise that wraps every `period` cells, so the texture tiles.
float valueNoise(float x, float y, int period, unsigned seed) {
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - float(x0), fy = y - float(y0);
    // The remainder of a negative number is negative in C++, hence the second step: with period 8,
    // -1 becomes 7, and 8 becomes 0, which joins the far edge to the near one.
    auto at = [&](int i, int j) {
        return hash(((i % period) + period) % period, ((j % period) + period) % period, seed);
    };
    // Smoothstep weights have zero slope at lattice points, so no creases show between cells; a
    // fraction of 0.25 becomes about 0.16.
    float sx = fx * fx * (3.f - 2.f * fx), sy = fy * fy * (3.f - 2.f * fy);
    float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

std::shared_ptr<Texture> clamped(std::shared_ptr<Texture> t) {
    t->wrap = TextureWrap::Clamp;
    return t;
}

}  // namespace

std::shared_ptr<Texture> ProceduralTextures::solid(const Vec4& colour, int size) {
    return fillWith(size, size, [&](int, int) { return colour; });
}

std::shared_ptr<Texture> ProceduralTextures::stripes(const Vec4& a, const Vec4& b, int count,
                                                     bool vertical, int size) {
    count = std::max(1, count);
    return fillWith(size, size, [&](int x, int y) {
        // Multiplying before dividing keeps the integer result useful: with size 64 and count 4
        // the bands are 8 pixels wide, so pixel 7 gives 0 (a) and pixel 8 gives 1 (b).
        int along = vertical ? x : y;
        return (along * count * 2 / size) % 2 == 0 ? a : b;
    });
}

std::shared_ptr<Texture> ProceduralTextures::checker(const Vec4& a, const Vec4& b, int cells,
                                                     int size) {
    cells = std::max(1, cells);
    return fillWith(size, size, [&](int x, int y) {
        return ((x * cells / size) + (y * cells / size)) % 2 == 0 ? a : b;
    });
}

std::shared_ptr<Texture> ProceduralTextures::noise(const Vec4& base, float amount, unsigned seed,
                                                   int size, int cellSize) {
    cellSize = std::max(1, cellSize);
    // Lattice cells across the image: 64 pixels in cells of 8 give 8, so cell 8 reads the same
    // values as cell 0 and the edges meet.
    const int period = std::max(1, size / cellSize);
    return fillWith(size, size, [&](int x, int y) {
        float fx = float(x) / float(cellSize), fy = float(y) / float(cellSize);
        // The weights add up to 1, which keeps n in 0..1. The finer layer has cells half as wide,
        // so its period doubles to wrap at the same pixel.
        float n = 0.7f * valueNoise(fx, fy, period, seed) +
                  0.3f * valueNoise(fx * 2.f, fy * 2.f, period * 2, seed + 1);
        // n = 0.5 leaves the base as it is, and 0 or 1 shifts red, green and blue together by the
        // full amount. Alpha gets no shift.
        return glm::clamp(base + Vec4(Vec3((n - 0.5f) * 2.f * amount), 0.f), 0.f, 1.f);
    });
}

std::shared_ptr<Texture> ProceduralTextures::verticalGradient(const Vec4& bottom, const Vec4& top,
                                                              int size) {
    auto t = fillWith(size, size, [&](int, int y) {
        // Row 0 is exactly bottom and the last row exactly top; the max avoids dividing by zero
        // for a one-pixel image.
        return glm::mix(bottom, top, float(y) / float(std::max(1, size - 1)));
    });
    return clamped(t);
}

std::shared_ptr<Texture> ProceduralTextures::radialGradient(const Vec4& centre, const Vec4& edge,
                                                            int size) {
    auto t = fillWith(size, size, [&](int x, int y) {
        // Maps pixel centres to -1..1. Corners lie farther than 1 from the middle, so the min
        // below holds them at the edge colour.
        Vec2 p = (Vec2(float(x), float(y)) + 0.5f) / float(size) * 2.f - 1.f;
        return glm::mix(centre, edge, std::min(1.f, glm::length(p)));
    });
    return clamped(t);
}

std::shared_ptr<Texture> ProceduralTextures::label(std::string_view text, const Vec4& fill,
                                                   const Vec4& outline, int height) {
    // Empty text still gets a texture one letter wide.
    const int n = std::max<int>(1, int(text.size()));
    const int cell = std::max(2, height / (BlockFont::kRows + 2));
    // Each letter takes its columns plus one blank, and one more blank leads the line, so both
    // ends have a margin.
    const int width = cell * (n * (BlockFont::kColumns + 1) + 1);
    const float unit = float(std::min(width, height)) * 0.5f;
    // The lit cells of the block font, placed in canvas coordinates once, not per pixel.
    std::vector<Vec2> centres;
    for (int i = 0; i < int(text.size()); ++i)
        for (int r = 0; r < BlockFont::kRows; ++r)
            for (int c = 0; c < BlockFont::kColumns; ++c) {
                if (!BlockFont::cell(text[std::size_t(i)], c, r)) continue;
                float px = float(cell * (1 + i * (BlockFont::kColumns + 1) + c)) + cell * 0.5f;
                // Font rows count downwards while y counts upwards, so row 0 is placed highest,
                // one cell below the top.
                float py = float(height) - float(cell * (1 + r)) - cell * 0.5f;
                centres.emplace_back((px - float(width) * 0.5f) / unit,
                                     (py - float(height) * 0.5f) / unit);
            }
    // The painter runs after this function has returned, so it captures copies; text is only a
    // view and its characters may be gone by then.
    auto t = Texture::deferred(width, height, [=, centres = std::move(centres),
                                               line = std::string(text)](Texture& out) {
        // In the UI's type where the platform has it; the block letters otherwise.
        if (TextPainter* painter = TextPainter::installed();
            painter && painter->paint(line, fill, outline, out))
            return;
        const Vec2 half(float(cell) * 0.5f / unit);
        const float corner = 0.1f * cell / unit;
        auto cells = [&](Vec2 p) {
            // The smallest distance to any lit cell is the distance to their union, so touching
            // cells merge into one letter.
            float d = 1e9f;
            for (const Vec2& centre : centres) d = std::min(d, C::box(p, centre, half, corner));
            return d;
        };
        const float thick = float(cell) * 0.45f / unit;
        TextureCanvas canvas(width, height);
        // Subtracting thick grows the letters by 0.45 of a cell. The outline goes first because
        // the fill is then painted over its middle.
        canvas.paint([&](Vec2 p) { return cells(p) - thick; }, outline);
        canvas.paint(cells, fill);
        out.pixels() = std::move(canvas.take()->pixels());
    });
    t->name = std::string(text);
    return clamped(t);
}

std::shared_ptr<Texture> ProceduralTextures::symbol(TextureCanvas::Shape shape, int size) {
    auto t = Texture::deferred(size, size, [shape = std::move(shape), size](Texture& out) {
        TextureCanvas canvas(size, size);
        canvas.paint(shape, Vec4(1.f));
        out.pixels() = std::move(canvas.take()->pixels());
    });
    return clamped(t);
}

std::shared_ptr<Texture> ProceduralTextures::softDot(int size) {
    auto t = fillWith(size, size, [&](int x, int y) {
        Vec2 p = (Vec2(float(x), float(y)) + 0.5f) / float(size) * 2.f - 1.f;
        // Clamped before squaring: in the corners the difference is negative, and its square would
        // give them some alpha again. Halfway out, alpha is 0.25.
        float a = std::max(0.f, 1.f - glm::length(p));
        return Vec4(1.f, 1.f, 1.f, a * a);
    });
    return clamped(t);
}

std::shared_ptr<Texture> ProceduralTextures::road(int size) {
    auto t = noise({0.32f, 0.32f, 0.34f, 1.f}, 0.05f, 11u, size, 4);
    // Dashed lane lines at a third and two thirds of the width.
    for (int y = 0; y < size; ++y) {
        // Splits the height into four bands and paints the first and third: at size 128, rows 0 to
        // 31 and 64 to 95. The dashes therefore stay even when the texture repeats.
        if ((y * 4 / size) % 2 == 1) continue;
        // Each line is three pixels wide: at size 128, columns 41 to 43 and 84 to 86.
        for (int x : {size / 3, size * 2 / 3})
            for (int dx = -1; dx <= 1; ++dx) t->setPixel(x + dx, y, {0.92f, 0.9f, 0.8f, 1.f});
    }
    t->changed();
    return t;
}

std::shared_ptr<Texture> ProceduralTextures::grass(int size) {
    return noise({0.3f, 0.55f, 0.22f, 1.f}, 0.08f, 23u, size, 4);
}

std::shared_ptr<Texture> ProceduralTextures::bricks(const Vec4& brick, const Vec4& mortar,
                                                    int size) {
    const int rows = 8, cols = 4;
    return fillWith(size, size, [&](int x, int y) {
        int rowH = size / rows, colW = size / cols;
        int row = y / rowH;
        // Odd rows move by half a brick: at size 64 bricks are 16 wide, so upright joints fall at
        // x = 0, 16, 32 in even rows and at 8, 24, 40 in odd ones.
        int shifted = x + (row % 2) * colW / 2;
        bool joint = y % rowH == 0 || shifted % colW == 0;
        // Hashing the brick's column and row, not the pixel, gives a whole brick one shade between
        // 0.9 and 1.1.
        float shade = 0.9f + 0.2f * hash(shifted / colW, row, 5u);
        return joint ? mortar : Vec4(Vec3(brick) * shade, brick.a);
    });
}

std::shared_ptr<Texture> ProceduralTextures::planks(const Vec4& wood, int size) {
    const int planksAcross = 4;
    return fillWith(size, size, [&](int x, int y) {
        int w = size / planksAcross;
        int plank = x / w;
        bool gap = x % w == 0;
        // The hash shifts the sine's phase for each plank, so the grain does not line up across
        // gaps; the last term varies every 8 rows. Together they stay between 0.78 and 1.08.
        float grain = 0.9f + 0.12f * std::sin(float(y) * 0.4f + hash(plank, 0, 9u) * 6.f) +
                      0.06f * hash(plank, y / 8, 3u);
        return gap ? Vec4(Vec3(wood) * 0.5f, wood.a) : Vec4(Vec3(wood) * grain, wood.a);
    });
}

}  // namespace dl
