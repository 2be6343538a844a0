/*
 * Tests how glyph bitmaps are packed into one texture, when their room is reused, and how the font
 * library picks raster sizes so that few glyphs are needed. The atlas works frame by frame: add()
 * and find() mark glyphs as used, and endFrame() closes the frame and starts the atlas over if
 * something did not fit. Texture versions tell how much has to be uploaded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/GlyphAtlas.h"
#include "platform/sdl/UiGeometry.h"

using namespace dl;

namespace {

std::vector<std::uint8_t> solid(int w, int h, std::uint8_t value = 200) {
    return std::vector<std::uint8_t>(std::size_t(w) * std::size_t(h), value);
}

const GlyphAtlas::Slot* addSolid(GlyphAtlas& atlas, GlyphAtlas::Key key, int w, int h) {
    const auto bitmap = solid(w, h);
    // The last argument is the length of a source row in bytes; the bitmap has no padding, so it
    // equals the width. The result is null when the glyph does not fit.
    return atlas.add(key, w, h, bitmap.data(), w);
}

TEST(GlyphAtlasTest, PlacesBitmapsUpsideUpAndUploadsOnlyTheirRows) {
    GlyphAtlas atlas;
    const std::uint64_t before = atlas.texture()->version();
    // Top row bright, bottom row dark: the texture counts rows from the bottom.
    const std::vector<std::uint8_t> bitmap{255, 255, 0, 0};
    const GlyphAtlas::Slot* slot = atlas.add(7, 2, 2, bitmap.data(), 2);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->size, Vec2(2.f, 2.f));
    EXPECT_EQ(atlas.find(7), slot);
    EXPECT_EQ(atlas.find(8), nullptr);
    // Slots hold texture coordinates from 0 to 1, so they are scaled by the atlas size to get back
    // to pixels.
    const int x = int(slot->uv.x * GlyphAtlas::kSize), y = int(slot->uv.y * GlyphAtlas::kSize);
    EXPECT_EQ(atlas.texture()->pixel(x, y).a, 0.f);
    EXPECT_EQ(atlas.texture()->pixel(x, y + 1).a, 1.f);

    atlas.endFrame();
    int first = 0, end = 0;
    ASSERT_TRUE(atlas.texture()->rowsChangedSince(before, first, end));
    EXPECT_EQ(first, y);
    // The range is half open: two rows starting at y end at y + 2.
    EXPECT_EQ(end, y + 2);
    const std::uint64_t placed = atlas.texture()->version();
    atlas.find(7);
    atlas.endFrame();
    EXPECT_EQ(atlas.texture()->version(), placed) << "drawing known glyphs uploads nothing";
}

// Ten shelves of 100 rows fill the atlas; once all but the first went undrawn for a while, a
// new glyph takes one of their shelves and the glyph still in use keeps its place.
TEST(GlyphAtlasTest, FullAtlasReusesAShelfThatWentUndrawn) {
    GlyphAtlas atlas;
    // At 900 wide, two glyphs cannot share a shelf, so ten keys take ten shelves.
    for (GlyphAtlas::Key shelf = 0; shelf < 10; ++shelf)
        ASSERT_NE(addSolid(atlas, shelf, 900, 100), nullptr);
    EXPECT_EQ(atlas.shelfCount(), 10u);
    atlas.endFrame();
    EXPECT_EQ(addSolid(atlas, 100, 900, 100), nullptr) << "every shelf was drawn just now";
    atlas.endFrame();
    EXPECT_EQ(atlas.glyphCount(), 0u) << "a frame that did not fit starts the atlas over";

    for (GlyphAtlas::Key shelf = 0; shelf < 10; ++shelf) addSolid(atlas, shelf, 900, 100);
    // Runs one frame more than kKeepFrames and draws just key 0, so the other nine shelves grow
    // old enough to be reused.
    for (long long f = 0; f <= GlyphAtlas::kKeepFrames; ++f) {
        atlas.find(0);
        atlas.endFrame();
    }
    const Vec4 kept = atlas.find(0)->uv;
    ASSERT_NE(addSolid(atlas, 100, 900, 100), nullptr);
    EXPECT_EQ(atlas.shelfCount(), 10u);
    ASSERT_NE(atlas.find(0), nullptr);
    EXPECT_EQ(atlas.find(0)->uv, kept);
    EXPECT_EQ(atlas.glyphCount(), 10u) << "one undrawn glyph made way";
}

// Running out of room must not clear the atlas at once, because glyphs already placed in this
// frame are still to be drawn with their coordinates. The clearing waits for endFrame(), after
// which the glyph that was refused fits.
TEST(GlyphAtlasTest, SlotsFoundInAFrameStayValidWhenTheFrameOverflows) {
    GlyphAtlas atlas;
    const GlyphAtlas::Slot* first = addSolid(atlas, 1, 600, 600);
    ASSERT_NE(first, nullptr);
    const Vec4 uv = first->uv;
    EXPECT_EQ(addSolid(atlas, 2, 600, 600), nullptr);
    EXPECT_EQ(addSolid(atlas, 3, 2000, 10), nullptr) << "wider than the atlas";
    ASSERT_NE(atlas.find(1), nullptr);
    EXPECT_EQ(atlas.find(1)->uv, uv);
    atlas.endFrame();
    EXPECT_EQ(atlas.glyphCount(), 0u);
    EXPECT_NE(addSolid(atlas, 2, 600, 600), nullptr);
}

TEST(FontLibraryTest, RasterSizesAreFewAndScaleGlyphsOnlyALittleDown) {
    int previous = 0;
    for (float pixels = 1.f; pixels <= 260.f; pixels += 0.5f) {
        const int size = FontLibrary::rasterSize(pixels);
        EXPECT_GE(size, previous);
        if (pixels >= 12.f && pixels <= 200.f) {
            EXPECT_GE(float(size), pixels);
            // A glyph shrinks to no less than 85% of its raster size, so 34 pixels may use a
            // raster of at most 40. Beyond 200 the size stays at 200 and larger text is scaled up.
            EXPECT_GE(pixels / float(size), 0.85f) << pixels;
        }
        previous = size;
    }
    EXPECT_EQ(FontLibrary::rasterSize(1000.f), 200);
    EXPECT_EQ(FontLibrary::rasterSize(40.f), 40);
}

// A label popping in (scale 0 to 1.15 and back to 1) is drawn from the glyphs of its size at
// rest: the animation adds nothing to the atlas, and the text grows with the scale.
TEST(FontLibraryTest, AnAnimatedLabelReusesTheGlyphsOfItsSizeAtRest) {
    FontLibrary fonts;
    // The text is aligned left in a box that starts at x = 0, so the rightmost vertex gives its
    // width. The final 44 is the size at rest, which stays fixed while the drawn size changes.
    auto widthAt = [&](float pixels) {
        UiGeometry g;
        fonts.draw(g, "NEW BEST", Rect{{0.f, 0.f}, {2000.f, 400.f}}, pixels, true,
                   TextAlignment::MiddleLeft, Vec4(1.f), 44.f);
        float right = 0.f;
        for (const auto& v : g.vertices()) right = std::max(right, v.position.x);
        return right;
    };
    const float rest = widthAt(44.f);
    fonts.commit();
    if (!fonts.hasFont()) GTEST_SKIP() << "fonts-dejavu-core is not installed: boxes were drawn";
    const std::size_t glyphs = fonts.atlas().glyphCount();
    const std::uint64_t version = fonts.atlas().texture()->version();
    for (float scale = 0.05f; scale <= 1.15f; scale += 0.05f) {
        // At scale 1.15 the label is 50.6 pixels high but still uses the glyphs made for 44. The 3
        // pixels allow for small differences in placement.
        EXPECT_NEAR(widthAt(44.f * scale), rest * scale, 3.f) << scale;
        fonts.commit();
    }
    EXPECT_EQ(fonts.atlas().glyphCount(), glyphs + 10) << "only the face's digits were added";
    fonts.commit();
    const std::uint64_t settled = fonts.atlas().texture()->version();
    EXPECT_LE(settled - version, 1u) << "one upload, for the digits";
}

}  // namespace
