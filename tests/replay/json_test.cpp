/*
 * Holds the JSON writer and reader to exact spellings and to each other. The writer tests compare
 * the appended text byte for byte: escapes, malformed UTF-8, reals. The reader tests parse a line
 * in the protocol's spelling, turn it back into text with ToJson, and go through texts that must
 * be refused. The last test pins down SameJson, on which the scenario checks rest when they tell
 * neighbouring reals apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "json_reader.h"
#include "json_writer.h"

namespace tambrit::replay {
namespace {

// The Append functions add to whatever the string already holds, so this wrapper and the next
// start each case from an empty one.
std::string String(std::string_view text) {
    std::string out;
    AppendJsonString(out, text);
    return out;
}

std::string Number(double x) {
    std::string out;
    AppendJsonNumber(out, x);
    return out;
}

TEST(JsonWriter, EscapesStrings) {
    // The case with a NUL byte states its length, as the view would otherwise end at that byte.
    // Its last byte, 0x7F, is not below 0x20 and so comes out unescaped.
    const struct {
        std::string_view text;
        const char* json;
    } cases[] = {
        {"", R"("")"},
        {"=2,15`", R"("=2,15`")"},
        {"время", R"("время")"},
        {"a\"b\\c/", R"("a\"b\\c/")"},
        {"\n\t\r\b\f", R"("\n\t\r\b\f")"},
        {std::string_view("\0\x01\x1F\x7F", 4), "\"\\u0000\\u0001\\u001f\x7F\""},
        {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(String(c.text), c.json) << c.json;
}

TEST(JsonWriter, ReplacesEachByteOfMalformedUtf8) {
    const std::string fffd = "\xEF\xBF\xBD";
    const struct {
        std::string_view text;
        std::string json;
    } cases[] = {
        {"1\xFF"
         "2",
         "\"1" + fffd + "2\""},
        {"\xC0\xAC", "\"" + fffd + fffd + "\""},                        // overlong ","
        {"\xED\xA0\x80", "\"" + fffd + fffd + fffd + "\""},             // a surrogate
        {"\xE2\x82", "\"" + fffd + fffd + "\""},                        // cut short at the end
        {"\xE2\x82x", "\"" + fffd + fffd + "x\""},                      // cut short in the middle
        {"\xF4\x90\x80\x80", "\"" + fffd + fffd + fffd + fffd + "\""},  // beyond U+10FFFF
        {"\xCF", "\"" + fffd + "\""},
    };
    for (const auto& c : cases) {
        const std::string json = String(c.text);
        EXPECT_EQ(json, c.json);
        // The replaced text must also parse, since a driver line may carry any clipboard bytes.
        EXPECT_TRUE(ParseJson(json).has_value());
    }
}

TEST(JsonWriter, WritesRealsAsPercent17g) {
    // At 17 digits the double nearest 2.15 shows as 2.1499999999999999, while the one nearest 1.45
    // rounds to 1.4500000000000000 and loses its trailing zeros.
    const struct {
        double x;
        const char* json;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {2.0, "2"},
        {2.15, "2.1499999999999999"},
        {1.45, "1.45"},
        {0.1, "0.10000000000000001"},
        {-2.5, "-2.5"},
        {1e20, "1e+20"},
        {5e-5, "5.0000000000000002e-05"},
        {1e300, "1.0000000000000001e+300"},
        {std::numeric_limits<double>::denorm_min(), "4.9406564584124654e-324"},
        {std::numeric_limits<double>::infinity(), "null"},
        {std::nan(""), "null"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Number(c.x), c.json) << c.json;
}

TEST(JsonReader, ReadsWhatTheWriterWrites) {
    const char* line =
        R"({"cmd": "clipboard a\\b\n", "fault": null, "lines": ["`", "+ 0.30`"], )"
        R"("menu": [true, false], "state": {"Stage": 3, "ResultValue": 2.1499999999999999, )"
        R"("Operand1": -0, "Big": 1e+20, "U": "\u0000\u00e9\ud83d\ude00"}})";
    std::string error;
    const auto value = ParseJson(line, &error);
    ASSERT_TRUE(value) << error;
    EXPECT_EQ(value->keys, (std::vector<std::string>{"cmd", "fault", "lines", "menu", "state"}));
    EXPECT_EQ(value->Member("cmd")->text, "clipboard a\\b\n");
    EXPECT_EQ(value->Member("lines")->items[1].text, "+ 0.30`");
    const JsonValue& state = *value->Member("state");
    EXPECT_EQ(state.Member("ResultValue")->number, 2.15);
    // 0 == -0 holds for doubles, so an equality check would not notice a lost sign.
    EXPECT_TRUE(std::signbit(state.Member("Operand1")->number));
    // Seven bytes: one for NUL, two for U+00E9 and four for the surrogate pair, which must join
    // into one character. The length is given because the text starts with NUL.
    EXPECT_EQ(state.Member("U")->text, std::string("\0\xC3\xA9\xF0\x9F\x98\x80", 7));
    EXPECT_EQ(ToJson(*value),
              R"({"cmd": "clipboard a\\b\n", "fault": null, "lines": ["`", "+ 0.30`"], )"
              R"("menu": [true, false], "state": {"Stage": 3, "ResultValue": 2.1499999999999999, )"
              R"("Operand1": -0, "Big": 1e+20, "U": "\u0000é😀"}})");
}

TEST(JsonReader, RefusesWhatIsNotJson) {
    for (const char* text : {"", "{", "[1,]", "{\"a\" 1}", "01", "1.", ".5", "+1", "tru", "nul",
                             "\"\\x\"", "\"a", "\"\\ud800\"", "[1] 2", "'a'", "\"\t\"", "1e"}) {
        EXPECT_FALSE(ParseJson(text).has_value()) << text;
    }
    // The brackets balance, so it is the depth of 100 arrays that gets this text refused.
    std::string deep(100, '[');
    EXPECT_FALSE(ParseJson(deep + std::string(100, ']')).has_value());
}

TEST(JsonReader, ComparesRealsBitForBit) {
    // Both results are dereferenced unchecked, so the texts given here must be valid JSON.
    const auto same = [](const char* a, const char* b) {
        return SameJson(*ParseJson(a), *ParseJson(b));
    };
    EXPECT_TRUE(same("2.15", "2.1499999999999999"));
    EXPECT_TRUE(same("3", "3.0"));
    EXPECT_FALSE(same("0", "-0"));
    // 2.1500000000000004 is the very next double above 2.15, so even a tiny tolerance would fail
    // here.
    EXPECT_FALSE(same("2.15", "2.1500000000000004"));
    EXPECT_FALSE(same("1", "true"));
    EXPECT_FALSE(same("\"1\"", "1"));
    EXPECT_FALSE(same("[1, 2]", "[1]"));
    EXPECT_FALSE(same(R"({"a": 1, "b": 2})", R"({"b": 2, "a": 1})"));
    EXPECT_TRUE(same(R"({"a": [null, "x"]})", R"({"a":[null,"x"]})"));
}

}  // namespace
}  // namespace tambrit::replay
