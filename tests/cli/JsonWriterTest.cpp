/*
 * Checks JsonQuoted and JsonWriter against exact expected text. The quoting cases feed one
 * parameterised test that compares whole quoted strings, so escaping, the passing through of
 * well-formed UTF-8 and the replacing of ill-formed bytes are each pinned byte for byte. The
 * writer test builds one nested document through chained calls and compares the finished text,
 * separators included.
 */
#include <gtest/gtest.h>

#include "cli/JsonWriter.h"

namespace quorvel {
namespace {

// One quoting case: name becomes the test's suffix, bytes is the input, and json is the full
// expected output including its surrounding quotes.
struct QuotedCase {
  const char* name;
  std::string bytes;
  std::string json;
};

class JsonQuoting : public testing::TestWithParam<QuotedCase> {};

TEST_P(JsonQuoting, IsValidUtf8) { EXPECT_EQ(JsonQuoted(GetParam().bytes), GetParam().json); }

// Each maximal ill-formed subsequence becomes one U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Bytes, JsonQuoting,
    testing::Values(
        QuotedCase{"Plain", "Normal", "\"Normal\""},
        QuotedCase{"Empty", "", "\"\""},
        QuotedCase{"QuotesAndBackslashes", "a\"b\\c", "\"a\\\"b\\\\c\""},
        QuotedCase{"ControlBytes", std::string("\x01\n\t\x1f\x7f", 5), "\"\\u0001\\u000a\\u0009\\u001f\x7f\""},
        QuotedCase{"NulByte", std::string("a\0b", 3), "\"a\\u0000b\""},
        QuotedCase{"ValidTwoThreeFourBytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB5", "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB5\""},
        QuotedCase{"LargestCodePoint", "\xF4\x8F\xBF\xBF", "\"\xF4\x8F\xBF\xBF\""},
        QuotedCase{"Latin1Byte", "caf\xE9", "\"caf\\ufffd\""},
        QuotedCase{"StrayContinuation", "a\x80z", "\"a\\ufffdz\""},
        QuotedCase{"OverlongTwoBytes", "\xC0\xAF", "\"\\ufffd\\ufffd\""},
        QuotedCase{"OverlongThreeBytes", "\xE0\x80\xAF", "\"\\ufffd\\ufffd\\ufffd\""},
        QuotedCase{"OverlongFourBytes", "\xF0\x80\x80\xAF", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},
        QuotedCase{"Surrogate", "\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""},
        QuotedCase{"BeyondUnicode", "\xF4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},
        QuotedCase{"NeverALead", "\xF5\xFF", "\"\\ufffd\\ufffd\""},
        QuotedCase{"TruncatedAtTheEnd", "a\xE2\x82", "\"a\\ufffd\""},
        QuotedCase{"TruncatedBeforeAscii", "\xF0\x9F\x8E\"", "\"\\ufffd\\\"\""},
        QuotedCase{"TruncatedBeforeALead", "\xE2\x82\xC3\xA9", "\"\\ufffd\xC3\xA9\""}),
    [](const testing::TestParamInfo<QuotedCase>& info) { return info.param.name; });

TEST(JsonWriter, SeparatesMembersAndElementsAtEveryDepth) {
  JsonWriter json;
  json.BeginObject().Key("name").String("x").Key("empty").BeginArray().EndArray();
  json.Key("rows").BeginArray().BeginArray().Number(1).Number(-2).EndArray().BeginObject().EndObject().EndArray();
  json.Key("yes").Bool(true).Key("no").Bool(false).Key("none").Null().Key("big").Number(std::size_t{4294967296});
  // Document ends with a newline, and the size_t value 4294967296, one past the 32-bit range, must
  // print in full.
  EXPECT_EQ(json.EndObject().Document(),
            "{\"name\":\"x\",\"empty\":[],\"rows\":[[1,-2],{}],\"yes\":true,\"no\":false,\"none\":null,"
            "\"big\":4294967296}\n");
}

}  // namespace
}  // namespace quorvel
