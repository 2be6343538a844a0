/*
 * Checks textures as pictures in memory, reading their pixels back without a window or a device.
 * Generated labels, icons and patterns are judged by rough properties, such as the share of the
 * picture they cover, so their exact drawing may change. The Texture tests pin down exact rules
 * instead: bounds, blending, the alpha-only format and the record of changed rows. The installed
 * text painter is state shared by the whole process, so a test that installs one must take it out
 * again.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/render/ProceduralTextures.h"
#include "engine/render/TextPainter.h"
#include "engine/render/Texture.h"
#include "scenes/icons/GameIcons.h"

using namespace dl;

namespace {

// Share of the pixels that are more than half opaque, from 0 to 1. The texture must have at least
// one pixel, or the division is 0 / 0.
float coverage(const Texture& t) {
    int covered = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) covered += t.pixel(x, y).a > 0.5f;
    return float(covered) / float(t.width() * t.height());
}

TEST(TextureTest, CountdownLabelsDifferAndLeaveSpaceAround) {
    const Vec4 fill(1.f, 0.8f, 0.1f, 1.f), edge(0.f, 0.f, 0.f, 1.f);
    auto three = ProceduralTextures::label("3", fill, edge);
    auto one = ProceduralTextures::label("1", fill, edge);
    auto go = ProceduralTextures::label("GO!", fill, edge);
    EXPECT_EQ(three->height(), 128);
    EXPECT_GT(go->width(), three->width());
    EXPECT_NE(three->pixels(), one->pixels());
    for (const auto& t : {three, one, go}) {
        // The lower limit catches a label that came out blank, the upper one a solid block.
        float c = coverage(*t);
        EXPECT_GT(c, 0.1f);
        EXPECT_LT(c, 0.8f);
        EXPECT_EQ(t->pixel(0, 0).a, 0.f);  // corners stay clear
    }
}

// Where the platform has the UI's type, labels are painted in it (when first drawn); without a
// painter, or when it cannot paint, they fall back to the block letters.
TEST(TextureTest, LabelsArePaintedInTheInstalledTypeElseInBlockLetters) {
    // Marks the corner pixel that block letters leave clear, so that one pixel tells which of the
    // two ways a label was made.
    struct Marker final : TextPainter {
        bool can = true;
        std::string asked;
        bool paint(std::string_view text, const Vec4&, const Vec4&, Texture& out) override {
            asked = std::string(text);
            if (can) out.setPixel(0, 0, Vec4(1.f));
            return can;
        }
    } marker;
    const Vec4 fill(1.f), edge(0.f, 0.f, 0.f, 1.f);
    auto block = ProceduralTextures::label("3", fill, edge);
    TextPainter::install(&marker);
    auto typed = ProceduralTextures::label("3", fill, edge);
    EXPECT_EQ(typed->width(), block->width());
    EXPECT_EQ(typed->pixel(0, 0).a, 1.f);
    EXPECT_EQ(marker.asked, "3");
    marker.can = false;
    auto fallback = ProceduralTextures::label("3", fill, edge);
    // A painter that returns false must leave no trace: the whole picture is compared, not just
    // the corner.
    EXPECT_EQ(fallback->pixels(), block->pixels());
    // The painter is held by pointer and marker is a local, so leaving it installed would hand
    // later labels a dead object.
    TextPainter::install(nullptr);
}

TEST(TextureTest, EveryIconDrawsASymbolThatIsNotAFullSquare) {
    // Walks the enum by number, so an icon placed after SoftDot would not be visited.
    for (int i = 0; i <= int(Icon::SoftDot); ++i) {
        auto t = GameIcons::icon(Icon(i), 64);
        float c = coverage(*t);
        EXPECT_GT(c, 0.03f) << "icon " << i;
        EXPECT_LT(c, 0.9f) << "icon " << i;
    }
}

TEST(TextureTest, PatternsUseBothColours) {
    const Vec4 a(1.f, 0.f, 0.f, 1.f), b(0.f, 0.f, 1.f, 1.f);
    for (const auto& t :
         {ProceduralTextures::stripes(a, b, 4), ProceduralTextures::checker(a, b)}) {
        bool sawA = false, sawB = false;
        for (int y = 0; y < t->height(); ++y)
            for (int x = 0; x < t->width(); ++x) {
                // Exact comparison is fine here because the channels are all 0 or 1 and do not
                // depend on rounding.
                sawA = sawA || t->pixel(x, y) == a;
                sawB = sawB || t->pixel(x, y) == b;
            }
        EXPECT_TRUE(sawA && sawB);
    }
}

TEST(TextureTest, NoiseIsRepeatableAndTiles) {
    auto a = ProceduralTextures::noise(Vec4(0.5f), 0.2f, 3u);
    auto b = ProceduralTextures::noise(Vec4(0.5f), 0.2f, 3u);
    auto c = ProceduralTextures::noise(Vec4(0.5f), 0.2f, 4u);
    EXPECT_EQ(a->pixels(), b->pixels());
    EXPECT_NE(a->pixels(), c->pixels());
    // The left and right columns meet smoothly when the texture repeats.
    float seam = glm::length(a->pixel(0, 10) - a->pixel(a->width() - 1, 10));
    EXPECT_LT(seam, 0.1f);
}

TEST(TextureTest, PixelsOutsideTheImageAreIgnored) {
    Texture t(4, 4, Vec4(0.f));
    t.setPixel(-1, 0, Vec4(1.f));
    t.setPixel(4, 4, Vec4(1.f));
    EXPECT_EQ(t.pixel(-1, 0), Vec4(0.f));
    // Half-opaque red over a fully clear pixel keeps its red at 1 and takes only the alpha of 0.5:
    // the clear pixel's black must not darken it.
    t.blendPixel(1, 1, {1.f, 0.f, 0.f, 0.5f});
    EXPECT_NEAR(t.pixel(1, 1).r, 1.f, 0.01f);
    EXPECT_NEAR(t.pixel(1, 1).a, 0.5f, 0.01f);
}

TEST(TextureTest, AlphaOnlyPixelsReadAsWhiteWithThatCoverage) {
    Texture t(4, 2, TextureFormat::Alpha8);
    EXPECT_EQ(t.bytesPerPixel(), 1);
    EXPECT_EQ(t.pixels().size(), 8u);
    EXPECT_EQ(t.pixel(1, 1), Vec4(1.f, 1.f, 1.f, 0.f));
    // Only the alpha is stored, at byte 1 * 4 + 1 = 5; the colour given is dropped and reads back
    // as white.
    t.setPixel(1, 1, {0.2f, 0.4f, 0.6f, 1.f});
    EXPECT_EQ(t.pixels()[5], 255);
    EXPECT_EQ(t.pixel(1, 1), Vec4(1.f));
}

// A GPU copy a few changes behind refreshes the rows changed since; one too far behind, or
// behind a change of the whole picture, refreshes everything.
TEST(TextureTest, ChangedRowsAreKnownForTheLastFewChanges) {
    Texture t(8, 100, TextureFormat::Alpha8);
    const std::uint64_t start = t.version();
    t.changedRows(10, 5);
    t.changedRows(40, 2);
    int first = -1, end = -1;
    // Each change raises the version by one. Rows 10 to 14 and 40 to 41 come back as the single
    // span 10 to 42, end excluded, with the untouched rows between them included.
    ASSERT_TRUE(t.rowsChangedSince(start, first, end));
    EXPECT_EQ(first, 10);
    EXPECT_EQ(end, 42);
    ASSERT_TRUE(t.rowsChangedSince(start + 1, first, end));
    EXPECT_EQ(first, 40);
    EXPECT_EQ(end, 42);
    ASSERT_TRUE(t.rowsChangedSince(t.version(), first, end));
    EXPECT_EQ(first, end);  // nothing since

    const std::uint64_t beforeFull = t.version();
    t.changed();
    ASSERT_TRUE(t.rowsChangedSince(beforeFull, first, end));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(end, 100);

    t.changedRows(95, 50);  // clipped to the picture
    ASSERT_TRUE(t.rowsChangedSince(t.version() - 1, first, end));
    EXPECT_EQ(end, 100);
    for (int i = 0; i < 8; ++i) t.changedRows(0, 1);
    // By now start is twelve changes old. False means that the rows are not known, so the caller
    // has to refresh the whole picture.
    EXPECT_FALSE(t.rowsChangedSince(start, first, end));  // too far behind
    EXPECT_FALSE(Texture(4, 4).rowsChangedSince(0, first, end));  // never uploaded
}

}  // namespace
