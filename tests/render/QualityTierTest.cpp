/*
 * Pins down how rendering quality is chosen: the renderer's name gives a tier, and settle combines
 * that tier with a request into final settings. A field left unset in the request takes the tier's
 * choice, while a set one wins. Render scale and multisampling depend on each other, which is why
 * several tests check both. The tests pass in plain strings and values and open no window.
 */
#include <gtest/gtest.h>

#include "engine/render/QualityTier.h"

namespace dl {
namespace {

TEST(QualityTierTest, SoftwareRasterizersGetTheLowTierAndGpusTheHighOne) {
    // The telling word may stand inside a longer name, as SwiftShader does in the ANGLE entry, so
    // comparing whole names would not be enough.
    for (const char* software :
         {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Google SwiftShader",
          "ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)",
          "Apple Software Renderer", "GDI Generic", "Microsoft Basic Render Driver"})
        EXPECT_EQ(quality::tierFor(software), QualityTier::Low) << software;
    // "Mesa" appears here with a real GPU, so that word alone must not lead to the low tier.
    for (const char* gpu : {"Mali-G57 MC2", "Adreno (TM) 618", "Mesa Intel(R) UHD Graphics 620",
                            "NVIDIA GeForce RTX 3060/PCIe/SSE2", "PowerVR Rogue GE8320", ""})
        EXPECT_EQ(quality::tierFor(gpu), QualityTier::High) << gpu;
}

TEST(QualityTierTest, TheLowTierTurnsOffTheCostlyExtrasAndEachRequestOverridesItsOwnChoice) {
    const QualitySettings low = quality::settle(QualityTier::Low, {});
    EXPECT_EQ(low.multisamples, 0);
    EXPECT_EQ(low.filtering, TextureFiltering::Bilinear);
    EXPECT_EQ(low.renderScale, 1.f);
    EXPECT_FALSE(low.fullDensity);
    const QualitySettings high = quality::settle(QualityTier::High, {});
    EXPECT_EQ(high.multisamples, 4);
    EXPECT_EQ(high.filtering, TextureFiltering::Trilinear);
    EXPECT_TRUE(high.fullDensity);

    QualityRequest request;
    // Only one field is set, so the filtering must still come from the low tier: a request
    // replaces single choices, not the whole tier.
    request.multisamples = 2;
    EXPECT_EQ(quality::settle(QualityTier::Low, request).multisamples, 2);
    EXPECT_EQ(quality::settle(QualityTier::Low, request).filtering, TextureFiltering::Bilinear);
}

TEST(QualityTierTest, AScaledWorldDropsTheTiersMultisamplingButNotOneAskedFor) {
    QualityRequest scaled;
    scaled.renderScale = 0.5f;
    EXPECT_EQ(quality::settle(QualityTier::High, scaled).multisamples, 0);
    EXPECT_EQ(quality::settle(QualityTier::High, scaled).renderScale, 0.5f);
    // The scale is still 0.5, but 4 samples are now an explicit wish, so the rule that gave 0
    // above no longer applies.
    scaled.multisamples = 4;
    EXPECT_EQ(quality::settle(QualityTier::High, scaled).multisamples, 4);
    scaled.renderScale = 0.01f;  // out of range: held to the least scale
    EXPECT_EQ(quality::settle(QualityTier::High, scaled).renderScale, 0.25f);
}

TEST(QualityTierTest, ADenseScreenGetsTheWorldAtTwoPixelsAPointUnlessAScaleIsAskedFor) {
    QualityRequest dense;
    dense.pixelsPerPoint = 3.f;
    const QualitySettings high = quality::settle(QualityTier::High, dense);
    // Two pixels wanted out of three per point give a scale of 2/3, and being below 1 it also
    // drops the tier's 4 samples.
    EXPECT_FLOAT_EQ(high.renderScale, 2.f / 3.f);
    EXPECT_EQ(high.multisamples, 0) << "a scaled world is single-sampled";
    // The low tier draws one pixel a point already; two pixels a point is full resolution.
    EXPECT_EQ(quality::settle(QualityTier::Low, dense).renderScale, 1.f);
    // Two wanted out of two give a scale of exactly 1, so the world is not scaled and the 4
    // samples return.
    dense.pixelsPerPoint = 2.f;
    EXPECT_EQ(quality::settle(QualityTier::High, dense).renderScale, 1.f);
    EXPECT_EQ(quality::settle(QualityTier::High, dense).multisamples, 4);
    dense.pixelsPerPoint = 3.f;
    // An explicit 1 must differ from no scale at all, which gave 2/3 for the same screen.
    dense.renderScale = 1.f;
    EXPECT_EQ(quality::settle(QualityTier::High, dense).renderScale, 1.f);
}

TEST(QualityTierTest, TiersHaveNamesBothWaysAndTheLogLineSaysWhatWasChosen) {
    for (QualityTier t : {QualityTier::Low, QualityTier::High})
        EXPECT_EQ(quality::tierNamed(quality::name(t)), t);
    // A word that names no tier gives an empty result, which callers have to check before using
    // it.
    EXPECT_FALSE(quality::tierNamed("auto"));
    // Only fragments of the line are looked for, so its wording can change around them.
    const std::string line =
        quality::describe(quality::settle(QualityTier::Low, {}), "llvmpipe", true);
    EXPECT_NE(line.find("low"), std::string::npos) << line;
    EXPECT_NE(line.find("llvmpipe"), std::string::npos) << line;
    EXPECT_NE(line.find("no multisampling"), std::string::npos) << line;
    EXPECT_NE(line.find("one pixel a screen point"), std::string::npos) << line;
}

}  // namespace
}  // namespace dl
