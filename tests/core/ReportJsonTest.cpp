/*
 * Checks how a report is built and printed as one line of JSON. Values are assembled through
 * member access or nested lists, then printed and compared as exact text, so spacing and member
 * order are part of what is tested. Numbers go through two separate helpers, one rounding to six
 * significant digits and one giving a float's shortest text. The last tests put awkward bytes in
 * names and check that the output still parses or is escaped.
 */
#include "engine/core/ReportJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/support/CaseNames.h"

namespace dl {
namespace {

std::string printed(const ReportJson& value) {
    return printReport(value);
}

TEST(ReportJson, MembersPrintInTheOrderTheyWereAddedOnOneLine) {
    ReportJson report = ReportJson::object();
    report["scene"] = "gamePlay";
    report["seed"] = 7u;
    // A list of name and value pairs becomes an object, and "distance" has to stay ahead of
    // "coins", which sorting by name would reverse.
    report["run"] = {{"distance", 0}, {"coins", -3}};
    report["tasks"] = ReportJson::array({true, false, nullptr});
    // An empty object and an empty array must stay distinct in the output, as {} and [].
    report["objects"] = {{"by_tag", ReportJson::object()}, {"list", ReportJson::array()}};
    EXPECT_EQ(printed(report),
              "{\"scene\": \"gamePlay\", \"seed\": 7, \"run\": {\"distance\": 0, \"coins\": -3}, "
              "\"tasks\": [true, false, null], \"objects\": {\"by_tag\": {}, \"list\": []}}");
}

struct NumberCase {
    const char* what;
    double value;
    const char* text;
};

class SixDigits : public testing::TestWithParam<NumberCase> {};

// Positions, speeds and times: six significant digits, laid out as printf's %g.
TEST_P(SixDigits, PrintAsPrintfsG) {
    // %g uses an exponent when the decimal exponent is below -4 or reaches the precision of six.
    // So 100000 (exponent 5) and 0.0001 (exponent -4) print plainly, while 1234567 becomes
    // 1.23457e+06. NaN and infinity have no JSON form and print as 0.
    EXPECT_EQ(printed(reportSixDigits(GetParam().value)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    ReportJson, SixDigits,
    testing::Values(NumberCase{"Zero", 0.0, "0"}, NumberCase{"Whole", 3.0, "3"},
                    NumberCase{"Rounded", 3.14159265, "3.14159"},
                    NumberCase{"Negative", -0.0625, "-0.0625"},
                    NumberCase{"HundredThousand", 100000.0, "100000"},
                    NumberCase{"Million", 1234567.0, "1.23457e+06"},
                    NumberCase{"Tiny", 0.00001234, "1.234e-05"},
                    NumberCase{"TenThousandth", 0.0001, "0.0001"},
                    NumberCase{"FloatTenth", static_cast<double>(0.1f), "0.1"},
                    NumberCase{"NotANumber", std::nan(""), "0"},
                    NumberCase{"Infinite", std::numeric_limits<double>::infinity(), "0"}),
    test::byWhat);

TEST(ReportJson, AFloatPrintsAsItsShortestText) {
    EXPECT_EQ(printed(reportFloat(40.5f)), "40.5");
    EXPECT_EQ(printed(reportFloat(0.1f)), "0.1");
    // The float nearest to 1234.5678 is about 1234.56775, and "1234.5677" is the shortest text
    // that leads back to it. Six significant digits would give 1234.57.
    EXPECT_EQ(printed(reportFloat(1234.5678f)), "1234.5677");
    EXPECT_EQ(printed(reportFloat(1500.f)), "1500");
    EXPECT_EQ(printed(reportFloat(std::numeric_limits<float>::quiet_NaN())), "0");
}

// A name can come from saved progress or a scene: whatever its bytes, the report stays JSON.
TEST(ReportJson, TextThatIsNotUtf8CannotBreakTheReport) {
    // 0xff and 0xfe never occur in UTF-8, and 0xc3 opens a two-byte character that "(" cannot
    // finish. The quote, backslash and newline are valid text but need escaping.
    const std::string bad = "Bo\xff\xfe\"b\\\n\xc3(";
    ReportJson report = ReportJson::object();
    report["name"] = bad;
    // The same bytes serve as a member name, since names are printed by the same rules as values
    // and could break the output just as well.
    report[bad] = 1;
    const std::string text = printed(report);
    ReportJson read;
    ASSERT_NO_THROW(read = ReportJson::parse(text)) << text;
    // Each of the three bad bytes comes back as U+FFFD (ef bf bd), and the "(" after 0xc3 is kept,
    // not swallowed with it.
    EXPECT_EQ(read["name"], "Bo\xef\xbf\xbd\xef\xbf\xbd\"b\\\n\xef\xbf\xbd(");
    EXPECT_EQ(read.size(), 2u);
}

TEST(ReportJson, Utf8AndControlCharactersPrintAsJsonText) {
    ReportJson report = {{"name", "Zoë\t\x01"}};
    EXPECT_EQ(printed(report), "{\"name\": \"Zoë\\t\\u0001\"}");
}

}  // namespace
}  // namespace dl
