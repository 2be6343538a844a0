/*
 * Holds the number-to-text and text-to-number helpers to the results of std::to_chars and
 * std::from_chars. Chosen values and a long fixed sequence of bit patterns go through one check,
 * which compares the text and then reads it back to the same bits. A table of short strings covers
 * the reading side, where the standard function is run on the same text to confirm that the table
 * itself is right.
 */
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace dl {
namespace {

// The host's standard library has the floating-point to_chars and from_chars that the helper
// stands in for elsewhere: both must give the same text and the same values.
template <class Number>
std::string standardText(Number v) {
    // The shortest text of a double needs about two dozen characters at most, so 64 leaves ample
    // room. If the conversion failed all the same, the "?" returned below matches no number's
    // text.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc{} ? std::string(buffer, end) : "?";
}

// An ASSERT here leaves only this helper, so a caller's loop goes on to its next value after a
// failure.
template <class Number>
void expectSameAsStandard(Number v) {
    const std::string text = shortestText(v);
    ASSERT_EQ(text, standardText(v)) << "bits of " << text;
    Number back{};
    // The text of a NaN does not carry all its bits, so only the writing is compared and the read
    // back is skipped.
    if (std::isnan(v)) return;
    ASSERT_TRUE(parseNumber(text, back)) << text;
    // Comparing bytes instead of values tells -0.0 from 0.0, which == would treat as equal.
    EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << text;
}

TEST(NumberText, WritesWhatTheStandardWrites) {
    // The values sit where the layout of the text changes and at the ends of the range. For
    // example, 100.0 is written "100", but 1e5 becomes "1e+05" because that is shorter than
    // "100000". 5e-324 is the smallest positive double and 1.7976931348623157e308 the largest
    // finite one.
    const double doubles[] = {0.0,
                              -0.0,
                              1.0,
                              -1.0,
                              0.1,
                              0.5,
                              1.5,
                              100.0,
                              1e5,
                              123456.0,
                              1e15,
                              1e16,
                              1e21,
                              1e22,
                              1.5e20,
                              1e-5,
                              1.25e-7,
                              0.001,
                              1.0 / 3.0,
                              600.0,
                              59.999999999999,
                              0.016666666666666666,
                              5e-324,
                              1.7976931348623157e308,
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    for (double v : doubles) expectSameAsStandard(v);
    const float floats[] = {0.f,   -0.f,   0.1f,      0.4f, 1.f / 3.f, 16.6667f, 1e-3f,
                            3e38f, 1e-45f, 123456.8f, 7e6f, 1e7f,      2.5e-5f,  -40.25f};
    for (float v : floats) expectSameAsStandard(v);
}

// Bit patterns over every exponent, from a fixed sequence: no case here is hand-picked.
TEST(NumberText, WritesWhatTheStandardWritesForSpreadBitPatterns) {
    // The start value must not be zero: shifts and exclusive-ors of zero give zero, and the
    // sequence would never leave it. Being fixed, it gives the same 20000 patterns on each run, so
    // a failure can be repeated.
    std::uint64_t state = 0x2545F4914F6CDD1Dull;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = next();
        double d;
        // Copying the bytes makes a double of exactly these bits, NaNs and subnormals included,
        // where a cast would convert the integer's value.
        std::memcpy(&d, &bits, sizeof d);
        expectSameAsStandard(d);
        // The float takes the upper half of the same 64 bits, so each step tests two widths from
        // one draw.
        const auto small = std::uint32_t(bits >> 32);
        float f;
        std::memcpy(&f, &small, sizeof f);
        expectSameAsStandard(f);
    }
}

TEST(NumberText, ReadsOnlyTheStandardSyntax) {
    struct Case {
        const char* text;
        bool reads;
        double value;
    };
    const Case cases[] = {
        {"0", true, 0.0},      {"-2.5", true, -2.5}, {".5", true, 0.5}, {"5.", true, 5.0},
        {"1e3", true, 1000.0}, {"1E-2", true, 0.01}, {"", false, 0},    {"-", false, 0},
        {"+1", false, 0},      {" 1", false, 0},     {"1 ", false, 0},  {"0x10", false, 0},
        {"1e999", false, 0},   {"1e-999", false, 0}, {"1,5", false, 0}, {"abc", false, 0},
        {"--1", false, 0},     {"1e", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects -123, so a parse that reports success without storing a value fails the
        // comparison below.
        double v = -123.0;
        EXPECT_EQ(parseNumber(c.text, v), c.reads) << c.text;
        if (c.reads) {
            EXPECT_EQ(v, c.value) << c.text;
        }
        double standard = 0;
        const std::string t = c.text;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), standard);
        // from_chars succeeds on a valid prefix, so reaching the end of the text is checked too.
        // "1e" reads as 1 and stops before the e, and "0x10" reads as 0 and stops before the x;
        // both must count as refused. "1e999" fails by its error code instead.
        EXPECT_EQ(ec == std::errc{} && end == t.data() + t.size(), c.reads) << "standard: " << t;
    }
    double inf = 0;
    EXPECT_TRUE(parseNumber("inf", inf) && std::isinf(inf));
    float f = 0;
    EXPECT_FALSE(parseNumber("1e39", f));  // beyond a float, though not a double
    EXPECT_TRUE(parseNumber("0.1", f) && f == 0.1f);
}

}  // namespace
}  // namespace dl
