/*
 * Checks how parseCommandLine reads the options for render scale, multisampling and quality. An
 * option left out leaves its setting empty, a good value fills it, and a bad one gives an error
 * that names the option.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace dl {
namespace {

TEST(RenderScaleOptionTest, TakesAFractionFromAQuarterToOneAndRefusesTheRest) {
    EXPECT_FALSE(parseCommandLine({}).run.renderScale) << "the quality tier's";
    const ParsedCommandLine half = parseCommandLine({"--render-scale", "0.5"});
    EXPECT_EQ(half.error, "");
    EXPECT_EQ(half.run.renderScale, 0.5f);
    // "nan" needs a refusal of its own kind: it compares false with both bounds, so a test for
    // "too small or too large" alone would let it pass.
    for (const char* bad : {"0", "0.2", "1.5", "-1", "half", "nan", "inf"}) {
        const ParsedCommandLine refused = parseCommandLine({"--render-scale", bad});
        EXPECT_NE(refused.error.find("--render-scale"), std::string::npos) << bad;
    }
    EXPECT_NE(parseCommandLine({"--render-scale"}).error, "");
}

TEST(MultisampleOptionTest, TakesNoneOrTwoFourOrEightSamplesAndRefusesTheRest) {
    EXPECT_FALSE(parseCommandLine({}).run.multisamples) << "the quality tier's";
    for (const char* good : {"0", "2", "4", "8"}) {
        const ParsedCommandLine parsed = parseCommandLine({"--multisample", good});
        EXPECT_EQ(parsed.error, "") << good;
        // For "0" this also tells a setting of zero from none at all, as an empty optional does
        // not equal 0.
        EXPECT_EQ(parsed.run.multisamples, std::stoi(good));
    }
    for (const char* bad : {"1", "3", "16", "-4", "four", ""}) {
        const ParsedCommandLine refused = parseCommandLine({"--multisample", bad});
        EXPECT_NE(refused.error.find("--multisample"), std::string::npos) << bad;
    }
}

TEST(QualityOptionTest, NamesATierOrLeavesItToTheDeviceAndRefusesTheRest) {
    EXPECT_FALSE(parseCommandLine({}).run.quality);
    EXPECT_EQ(parseCommandLine({"--quality", "low"}).run.quality, QualityTier::Low);
    EXPECT_EQ(parseCommandLine({"--quality", "high"}).run.quality, QualityTier::High);
    // The later option wins: "auto" empties the setting that "high" had filled.
    EXPECT_FALSE(parseCommandLine({"--quality", "high", "--quality", "auto"}).run.quality);
    for (const char* bad : {"medium", "LOW", ""}) {
        const ParsedCommandLine refused = parseCommandLine({"--quality", bad});
        EXPECT_NE(refused.error.find("--quality"), std::string::npos) << bad;
    }
}

}  // namespace
}  // namespace dl
