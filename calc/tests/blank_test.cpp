/*
 * Checks the byte length of a blank at the start of a text and, from the same table, that reading
 * a number skips exactly those bytes between digits.
 */
#include "calc/blank.h"
#include "calc/number_from_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct BlankCase {
    const char* name;
    std::string text;
    std::size_t length;
};

class BlankLengthTest : public testing::TestWithParam<BlankCase> {};

TEST_P(BlankLengthTest, MeasuresTheLeadingBlank) {
    EXPECT_EQ(calc::BlankLength(GetParam().text), GetParam().length);
}

// What the length names a blank is what the reading skips between digits, and nothing else is.
TEST_P(BlankLengthTest, IsWhatTheReadingSkipsInsideANumber) {
    const BlankCase& c = GetParam();
    // With length 0 the whole text goes between the digits: "x " gives "1x 2", which reads as 1.
    const std::string blank = c.text.substr(0, c.length == 0 ? c.text.size() : c.length);
    EXPECT_EQ(calc::NumberFromText("1" + blank + "2"), c.length == 0 ? 1.0 : 12.0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BlankLengthTest,
    testing::Values(BlankCase{"space", " 5", 1}, BlankCase{"tab", "\t", 1},
                    BlankCase{"line_feed", "\n", 1}, BlankCase{"carriage_return", "\r\n", 1},
                    BlankCase{"no_break_space", "\u00A05", 2},
                    BlankCase{"narrow_no_break_space", "\u202F", 3},
                    BlankCase{"thin_space", "\u2009", 0}, BlankCase{"letter", "x ", 0},
                    BlankCase{"truncated_no_break_space", "\xC2", 0},
                    BlankCase{"truncated_narrow_no_break_space", "\xE2\x80", 0},
                    BlankCase{"copyright_sign", "\u00A9", 0}),
    [](const testing::TestParamInfo<BlankCase>& info) { return info.param.name; });

TEST(BlankLength, OfNothingIsZero) {
    EXPECT_EQ(calc::BlankLength({}), 0u);
}

} // namespace
