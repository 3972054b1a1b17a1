/*
 * Pins down how level text is taken apart: ReadEntries turns it into numbered key and value pairs,
 * SplitFields cuts a value at its commas, and ReadInteger or ReadDecimal reads one field and hands
 * back what it could not use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levelcheck/level_reader.h"
#include "tests/support/case_names.h"

namespace {

// An empty value has no fields at all, yet a lone comma has two empty ones, and a trailing comma
// adds one: "1,2," gives three.
struct FieldCase {
    const char* value;
    std::vector<std::string> fields;
};
void PrintTo(const FieldCase& c, std::ostream* os) { *os << '"' << c.value << '"'; }

class Fields : public testing::TestWithParam<FieldCase> {};

TEST_P(Fields, SplitAtEveryComma) { EXPECT_EQ(SplitFields(GetParam().value), GetParam().fields); }

INSTANTIATE_TEST_SUITE_P(Reader, Fields,
                         testing::Values(FieldCase{"", {}}, FieldCase{",", {"", ""}}, FieldCase{"1,2,", {"1", "2", ""}},
                                         FieldCase{"1, 2, 3", {"1", " 2", " 3"}}, FieldCase{"abc", {"abc"}}),
                         ValueName());

struct NumberCase {
    const char* field;
    bool decimal;
    double value;
    // Tells a written 0 from no number: "x" and "" also read as 0, but without digits.
    bool hasDigits;
    // Blanks after the number are swallowed, other text is kept: "+3 " leaves nothing, "100.7"
    // read as an integer leaves ".7", and "3e" leaves the "e" because no exponent follows.
    const char* rest;
};
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << (c.decimal ? "decimal \"" : "integer \"") << c.field << '"';
}

class Numbers : public testing::TestWithParam<NumberCase> {};

TEST_P(Numbers, ReadLikeTheGame) {
    const NumberCase& c = GetParam();
    Number n = c.decimal ? ReadDecimal(c.field) : ReadInteger(c.field);
    EXPECT_DOUBLE_EQ(n.value, c.value);
    EXPECT_EQ(n.hasDigits, c.hasDigits);
    EXPECT_EQ(n.rest, c.rest);
}

INSTANTIATE_TEST_SUITE_P(
    Reader, Numbers,
    testing::Values(NumberCase{"42", false, 42, true, ""}, NumberCase{"  -7", false, -7, true, ""},
                    NumberCase{"+3 ", false, 3, true, ""}, NumberCase{"100.7", false, 100, true, ".7"},
                    NumberCase{"12px", false, 12, true, "px"}, NumberCase{"", false, 0, false, ""},
                    NumberCase{"x", false, 0, false, "x"}, NumberCase{"-", false, 0, false, "-"},
                    NumberCase{"22.5", true, 22.5, true, ""}, NumberCase{"-1e2", true, -100, true, ""},
                    NumberCase{".5", true, 0.5, true, ""}, NumberCase{"45deg", true, 45, true, "deg"},
                    NumberCase{"3e", true, 3, true, "e"}),
    ValueName());

TEST(Entries, DropCarriageReturnsAndSkipWhatTheGameSkips) {
    std::vector<Entry> e = ReadEntries("#c\r\n\r\nno equals\r\nName=A=B\r\nPla\rnet=1,2,3\nPlayer=1,2");
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].line, 4);
    EXPECT_EQ(e[0].key, "Name");
    EXPECT_EQ(e[0].value, "A=B");
    EXPECT_EQ(e[1].key, "Planet");
    EXPECT_EQ(e[1].line, 5);
    EXPECT_EQ(e[2].key, "Player");  // the last line counts without a line feed
    EXPECT_EQ(e[2].line, 6);
}

TEST(Entries, KeysAreNotTrimmed) {
    std::vector<Entry> e = ReadEntries("Planet = 1,2,3\n");
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].key, "Planet ");
    EXPECT_EQ(e[0].value, " 1,2,3");
}

}  // namespace
