/*
 * Checks how curves turn a time into a value and how clips turn a running time into a local one.
 * The cases cover the edges: unsorted and duplicate keys, times outside the keys, no keys at all,
 * and a clip given no length.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

TEST(AnimationCurve, LinearBetweenKeysAndFlatOutside) {
    // Keys given out of order, with a step at t = 2.
    AnimationCurve curve({{2.0f, 10.0f}, {0.0f, 0.0f}, {1.0f, 4.0f}, {2.0f, -2.0f}});
    struct Case {
        float time;
        float value;
    };
    // At 1.5 the value is halfway from 4 to 10, so the first key at t = 2 ends that segment. At
    // 2.0 the last one, -2, already applies. Sorting must therefore keep keys of equal time in the
    // order given.
    const Case cases[] = {
        {-1.0f, 0.0f}, {0.0f, 0.0f},  {0.25f, 1.0f}, {1.0f, 4.0f},
        {1.5f, 7.0f},  {2.0f, -2.0f}, {5.0f, -2.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(curve.evaluate(c.time), c.value) << c.time;
    EXPECT_FLOAT_EQ(curve.endTime(), 2.0f);
}

TEST(AnimationCurve, EmptyCurveIsZero) {
    EXPECT_EQ(AnimationCurve().evaluate(3.0f), 0.0f);
}

TEST(AnimationClip, LocalTimeWrapsLoopsAndHoldsOneShots) {
    AnimationClip loop("Run", 2.0f, true);
    AnimationClip once("Jump", 2.0f, false);
    struct Case {
        float time;
        float looped;
        float held;
    };
    // At 7.0 the loop has wrapped three times and is at 7 - 6 = 1, while the one-shot stays at its
    // length of 2.
    const Case cases[] = {{0.5f, 0.5f, 0.5f}, {2.5f, 0.5f, 2.0f}, {7.0f, 1.0f, 2.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(loop.localTime(c.time), c.looped) << c.time;
        EXPECT_FLOAT_EQ(once.localTime(c.time), c.held) << c.time;
    }
}

TEST(AnimationClip, LengthZeroTakesTheLatestKey) {
    AnimationClip clip("Punch", 0.0f, false);
    clip.addCurve("", "ui.scale", {{0.0f, 1.0f}, {0.3f, 1.4f}});
    // The later key is on the second curve, so the length must come from all curves: the larger of
    // 0.3 and 0.6.
    clip.addCurve("Icon", "ui.alpha", {{0.6f, 0.0f}});
    EXPECT_FLOAT_EQ(clip.length(), 0.6f);
}

}  // namespace
}  // namespace dl
