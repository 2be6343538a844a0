// The report checks lean on this reader being strict: it must refuse what a JSON tool refuses.
#include <gtest/gtest.h>

#include "tests/app/JsonValue.h"

namespace dl::test {
namespace {

TEST(JsonValueTest, ReadsNestedObjectsArraysAndEscapes) {
    std::string error;
    auto v = JsonValue::parse(
        R"( {"a": {"b": [1, -2.5e3, true, null]}, "s": "q\"\\\u0041\n", "e": {}} )", error);
    ASSERT_TRUE(v) << error;
    ASSERT_TRUE(v->find("a") && v->find("a")->find("b"));
    const auto& items = v->find("a")->find("b")->items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[1].number(), -2500.0);
    EXPECT_TRUE(items[2].boolean());
    EXPECT_EQ(items[3].kind(), JsonValue::Kind::Null);
    EXPECT_EQ(v->find("s")->string(), "q\"\\A\n");
    EXPECT_TRUE(v->find("e")->isObject());
}

TEST(JsonValueTest, RefusesWhatIsNotExactlyOneValue) {
    // Some of these pass a lenient number parser: 01, .5 and +1 break the grammar, while 1e999
    // fits it but overflows a double. The string with a raw line feed and the \x escape are
    // refused inside a string.
    for (const char* text : {"", "{", "{} {}", "{\"a\": 1,}", "{\"a\" 1}", "{\"a\": 01}",
                             "{\"a\": .5}", "{\"a\": +1}", "{\"a\": 1e999}", "{\"a\": nan}",
                             "{\"a\": \"x\ny\"}", "{\"a\": 1, \"a\": 2}", "[1 2]", "\"\\x\""}) {
        std::string error;
        EXPECT_FALSE(JsonValue::parse(text, error)) << text;
        EXPECT_NE(error, "") << text;
    }
}

}  // namespace
}  // namespace dl::test
