// Outside text quoted in messages: escaped so that it prints safely, cut so that it stays short.
#include <gtest/gtest.h>

#include "engine/core/TextExcerpt.h"

namespace dl {
namespace {

TEST(TextExcerptTest, EscapesWhatCouldCutOrGarbleAMessage) {
    using namespace std::string_literals;
    // Well-formed multi-byte UTF-8 passes through unchanged, while each byte of a malformed
    // sequence is escaped on its own. The text with a zero byte needs the s suffix, as a plain
    // literal would end at that byte.
    const std::pair<std::string, std::string> cases[] = {
        {"Jump", "'Jump'"},
        {"", "''"},
        {"it's a \\ path", "'it\\'s a \\\\ path'"},
        {"line\nnext\ttab\r", "'line\\nnext\\ttab\\x0d'"},
        {"cut\0here"s, "'cut\\0here'"},
        {"\x1b[2J", "'\\x1b[2J'"},  // a terminal escape
        {"caf\xc3\xa9 \xe2\x86\x92 \xf0\x9f\x8f\x83",
         "'caf\xc3\xa9 \xe2\x86\x92 \xf0\x9f\x8f\x83'"},
        {"\xc3", "'\\xc3'"},                    // a sequence cut short
        {"\xc0\xaf", "'\\xc0\\xaf'"},           // overlong
        {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},  // a surrogate
        {"\xc2\x85", "'\\xc2\\x85'"},           // a C1 control
        {"\xff\xfe", "'\\xff\\xfe'"},
    };
    for (const auto& [text, quoted] : cases) EXPECT_EQ(quotedExcerpt(text), quoted) << quoted;
}

TEST(TextExcerptTest, LongTextKeepsItsEndsAndTellsItsLength) {
    // 5 + 50,000,000 + 3 bytes give the 50000008 expected in the message.
    const std::string line = "begin" + std::string(50'000'000, 'x') + "end";
    const std::string quoted = quotedExcerpt(line);
    EXPECT_LT(quoted.size(), 80u);
    EXPECT_EQ(quoted.rfind("'beginxxx", 0), 0u) << quoted;
    EXPECT_NE(quoted.find("xxx...xxx"), std::string::npos) << quoted;
    EXPECT_NE(quoted.find("xxxend' (50000008 bytes)"), std::string::npos) << quoted;

    // Text of exactly the limit, 48 bytes, is quoted whole, with no dots and no length.
    EXPECT_EQ(quotedExcerpt(std::string(kExcerptBytes, 'a')), "'" + std::string(48, 'a') + "'");
}

TEST(TextExcerptTest, ACutNeverSplitsACharacter) {
    std::string arrows;
    for (int i = 0; i < 40; ++i) arrows += "\xe2\x86\x92";  // three bytes each
    // These limits leave remainders 1, 2, 0 and 1 when divided by the three bytes of an arrow, so
    // the cut is tried at every offset within a character. A split one would show up as \x
    // escapes.
    for (std::size_t limit : {10u, 11u, 12u, 13u}) {
        const std::string quoted = quotedExcerpt(arrows, limit);
        EXPECT_EQ(quoted.find("\\x"), std::string::npos) << limit << ": " << quoted;
    }
}

}  // namespace
}  // namespace dl
