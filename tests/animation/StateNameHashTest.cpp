/*
 * Pins stateNameHash to fixed numbers and checks that letter case and layer name change the
 * result. A path is the layer's name, a dot and the state's name. Results are signed 32-bit
 * values, so many are negative.
 */
#include "engine/animation/StateNameHash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace dl {
namespace {

// Behaviours keep these numbers from construction on, so they must never change.
TEST(StateNameHash, FixedValuesForTheGamesStates) {
    struct Case {
        std::string_view path;
        std::int32_t hash;
    };
    const Case cases[] = {
        {"Base Layer.Run", -1785057002},
        {"Base Layer.Roll", 1841510042},
        {"Base Layer.Slide", -2007632742},
        {"Base Layer.Down", 1037589273},
        {"Base Layer.Double_Jump", 1919436057},
        {"Base Layer.finish", -161933642},
        {"", -2128831035},
    };
    // The path is printed on failure to tell which row broke.
    for (const Case& c : cases) EXPECT_EQ(stateNameHash(c.path), c.hash) << c.path;
}

TEST(StateNameHash, CaseAndLayerMatter) {
    EXPECT_NE(stateNameHash("Base Layer.Run"), stateNameHash("Base Layer.run"));
    EXPECT_NE(stateNameHash("Base Layer.Run"), stateNameHash("Upper Body.Run"));
}

}  // namespace
}  // namespace dl
