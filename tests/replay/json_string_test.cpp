// The report's strings: UTF-8 level names reach a JSON reader unchanged, any other bytes still give valid JSON.
#include "tools/replay/json_string.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_names.h"

namespace {

// Holds one row: raw input bytes and the whole expected output, its surrounding quotes included.
// Both strings are built from C literals, so a zero byte would cut them short.
struct JsonCase {
    const char* name;
    std::string text;
    std::string json;
    // GoogleTest finds this by argument-dependent lookup and prints the name; without it a failure
    // would show the object's raw bytes.
    friend void PrintTo(const JsonCase& c, std::ostream* out) { *out << c.name; }
};

class JsonStringTest : public testing::TestWithParam<JsonCase> {};

TEST_P(JsonStringTest, QuotesAsJson) { EXPECT_EQ(JsonString(GetParam().text), GetParam().json); }

INSTANTIATE_TEST_SUITE_P(
    Report, JsonStringTest,
    testing::Values(JsonCase{"Ascii", "First Contact", "\"First Contact\""},
                    JsonCase{"QuoteBackslashAndControls", "a\"b\\c\td\x7f", "\"a\\\"b\\\\c\\u0009d\\u007f\""},
                    // Two-, three- and four-byte sequences, the last ones at the edges of the valid range.
                    JsonCase{"Utf8PassesThrough",
                             "Caf\xc3\xa9 \xc3\x9c"
                             "ber \xe2\x82\xac \xf0\x9f\x9a\x80 \xf4\x8f\xbf\xbf",
                             "\"Caf\xc3\xa9 \xc3\x9c"
                             "ber \xe2\x82\xac \xf0\x9f\x9a\x80 \xf4\x8f\xbf\xbf\""},
                    JsonCase{"Latin1BytesAreReplacedOneEach",
                             "Caf\xe9 \xdc"
                             "ber",
                             "\"Caf\\ufffd \\ufffdber\""},
                    JsonCase{"TruncatedSequenceAtTheEnd", "ab\xe2\x82", "\"ab\\ufffd\\ufffd\""},
                    JsonCase{"OverlongSlash", "\xc0\xaf", "\"\\ufffd\\ufffd\""},
                    JsonCase{"OverlongThreeByte", "\xe0\x80\xaf", "\"\\ufffd\\ufffd\\ufffd\""},
                    JsonCase{"Surrogate", "\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},
                    JsonCase{"AboveU10FFFF", "\xf4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},
                    JsonCase{"StrayContinuationThenAscii", "\x80x", "\"\\ufffdx\""}),
    CaseName());

}  // namespace
