/*
 * Runs a table of texts through calc::NumberLength and checks both the byte count and that
 * calc::NumberFromText gives the same value for the counted prefix as for the whole text. The
 * second check ties the two functions together: a change to what one accepts as a number must be
 * matched in the other. A number beyond the double range is tested apart from the table, since
 * reading its value raises an error.
 */
#include "calc/conversions.h"
#include "calc/number_extent.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ExtentCase {
    const char* name;
    std::string text;
    std::size_t length; // bytes of the number, blanks before it included
};

// GoogleTest appends this to the test's name, so a case's name must be unique in its table and
// made of ASCII letters, digits and underscores.
std::string PrintName(const testing::TestParamInfo<ExtentCase>& info) {
    return info.param.name;
}

class NumberLengthTest : public testing::TestWithParam<ExtentCase> {};

TEST_P(NumberLengthTest, EndsWhereTheReadingStops) {
    const ExtentCase& c = GetParam();
    EXPECT_EQ(calc::NumberLength(c.text), c.length);
}

// What lies beyond the extent never changes the value: the number is exactly the bytes counted.
TEST_P(NumberLengthTest, ExtentAloneReadsTheSameValue) {
    const ExtentCase& c = GetParam();
    EXPECT_EQ(calc::NumberFromText(c.text.substr(0, calc::NumberLength(c.text))),
              calc::NumberFromText(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberLengthTest,
    testing::Values(
        ExtentCase{"digits", "50", 2}, ExtentCase{"empty", "", 0}, ExtentCase{"letters", "abc", 0},
        ExtentCase{"blanks_only", "  ", 0}, ExtentCase{"sign_only", "-", 0},
        ExtentCase{"point_only", ".", 0}, ExtentCase{"comma_ends_number", "1,5", 1},
        ExtentCase{"unit_after_blank", "50 Гц", 2}, ExtentCase{"blanks_before_counted", " \t7", 3},
        ExtentCase{"nbsp_before_counted", "\u00A07", 3},
        ExtentCase{"blank_after_not_counted", "7 ", 1}, ExtentCase{"space_thousands", "1 000", 5},
        ExtentCase{"narrow_nbsp_thousands", "1\u202F000", 7},
        ExtentCase{"blank_after_sign", "- 5", 3}, ExtentCase{"fraction", "2.5", 3},
        ExtentCase{"trailing_point", "5.", 2}, ExtentCase{"second_point", "1.2.3", 3},
        ExtentCase{"exponent", "1e3", 3}, ExtentCase{"blank_before_exponent", "1 e3", 4},
        ExtentCase{"exponent_without_digits", "1e", 1},
        ExtentCase{"exponent_sign_without_digits", "1e+x", 1},
        ExtentCase{"blank_inside_exponent", "1e- 0 3 m", 7},
        ExtentCase{"exponent_then_blank_then_unit", "7e Гц", 1},
        ExtentCase{"truncated_nbsp", "5\xC2", 1},
        ExtentCase{"megabyte_of_digits", std::string(1 << 20, '0') + "7x", (1 << 20) + 1}),
    PrintName);

// Far out of the double range the reading fails, but the number still has its extent.
TEST(NumberLength, CountsANumberBeyondTheDoubleRange) {
    EXPECT_EQ(calc::NumberLength("1e400 V"), 5u);
}

} // namespace
