#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace dl {
namespace {

TEST(RenderScaleOptionTest, TakesAFractionFromAQuarterToOneAndRefusesTheRest) {
    EXPECT_EQ(parseCommandLine({}).run.renderScale, 1.f);
    const ParsedCommandLine half = parseCommandLine({"--render-scale", "0.5"});
    EXPECT_EQ(half.error, "");
    EXPECT_EQ(half.run.renderScale, 0.5f);
    for (const char* bad : {"0", "0.2", "1.5", "-1", "half", "nan", "inf"}) {
        const ParsedCommandLine refused = parseCommandLine({"--render-scale", bad});
        EXPECT_NE(refused.error.find("--render-scale"), std::string::npos) << bad;
    }
    EXPECT_NE(parseCommandLine({"--render-scale"}).error, "");
}

}  // namespace
}  // namespace dl
