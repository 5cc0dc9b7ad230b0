/*
 * Pins down how calc::NumberFromText reads the number at the start of a text, and how many bytes
 * calc::NumberLength counts for it. The first table goes through OutcomeOf, which turns a raised
 * CalculationError into a value, so numbers and overflows are checked by one test body; results
 * are compared bit by bit. Two tests with texts of about a megabyte follow. The second table then
 * checks the extent, and that the extent alone gives the same value as the whole text.
 */
#include "calc/number_from_text.h"
#include "outcome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace {

using calc::ErrorKind;
using calc::NumberFromText;

struct TextCase {
    const char* name;
    // A std::string rather than a C string, so that a text may hold a null byte:
    // std::string("5\0007", 3) is '5', the null and '7', as an octal escape takes at most three
    // digits.
    std::string text;
    std::optional<double> value; // empty: Overflow
};

std::string PrintName(const testing::TestParamInfo<TextCase>& info) {
    return info.param.name;
}

// Bit patterns, so that -0.0 and the last bit of a rounding are checked too. (memcpy: not every
// standard library the calculation is built with has std::bit_cast.)
std::uint64_t BitsOf(double value) {
    std::uint64_t bits;
    // Copying the bytes is well defined, while reading the double through a pointer to an integer
    // would break the aliasing rules.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

class NumberFromTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(NumberFromTextTest, ReadsTheLeadingNumber) {
    const TextCase& c = GetParam();
    const Outcome<double> got = OutcomeOf([&] { return NumberFromText(c.text); });
    if (c.value) {
        // ASSERT leaves the test here on an error; going on, std::get<double> would throw on an
        // outcome that holds an ErrorKind.
        ASSERT_EQ(ErrorOf(got), std::nullopt);
        EXPECT_EQ(BitsOf(std::get<double>(got)), BitsOf(*c.value))
            << "got " << std::get<double>(got) << ", want " << *c.value;
    } else {
        EXPECT_EQ(ErrorOf(got), ErrorKind::Overflow);
    }
}

// About 4.94e-324. 3e-324 lies above half of it, about 2.47e-324, so it must round up to this
// value and not down to zero, while 1e-400 lies far below that half.
const double kMinSubnormal = std::numeric_limits<double>::denorm_min();
// As an exponent, these digits fit no built-in integer type, so the reading can't rely on
// converting them: "1e-999…" must give 0, "1e999…" Overflow, and "0e999…" still 0.
const std::string kManyNines(10000, '9');
const std::string kManyZeros(10000, '0');

// The range is judged by the whole number, not by its parts: "1 0 0e3 08" is 100e308 and
// overflows, while "0.", ten thousand zeros and "1e10001" make 10^-10001 × 10^10001 = 1. Too large
// is an error, too small is a zero that keeps its sign. 9007199254740993 is 2^53 + 1, halfway
// between two doubles, and goes to the even one, 2^53. An exponent letter without digits after it
// is not part of the number, so "2eV" reads as 2.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberFromTextTest,
    testing::Values(
        TextCase{"plain", "50", 50.0}, TextCase{"empty", "", 0.0}, TextCase{"letters", "abc", 0.0},
        TextCase{"digits_then_letters", "12abc", 12.0}, TextCase{"leading_space", " 7", 7.0},
        TextCase{"decimal_point", "2.5", 2.5}, TextCase{"comma_ends_number", "2,5", 2.0},
        TextCase{"negative", "-4", -4.0}, TextCase{"plus_sign", "+4", 4.0},
        TextCase{"exponent", "1e3", 1000.0}, TextCase{"capital_exponent", "1E3", 1000.0},
        TextCase{"signed_exponent", "25e-1", 2.5}, TextCase{"leading_point", ".5", 0.5},
        TextCase{"trailing_point", "5.", 5.0}, TextCase{"point_only", ".", 0.0},
        TextCase{"sign_only", "-", 0.0}, TextCase{"two_signs", "+-5", 0.0},
        TextCase{"inf", "inf", 0.0}, TextCase{"nan", "nan", 0.0},
        TextCase{"negative_inf", "-inf", 0.0}, TextCase{"hex_prefix", "0x1A", 0.0},
        TextCase{"octal_looking", "017", 17.0}, TextCase{"second_point", "1.2.3", 1.2},
        TextCase{"exponent_without_digits", "1e", 1.0},
        TextCase{"exponent_sign_without_digits", "1e+", 1.0},
        TextCase{"exponent_then_letter", "2eV", 2.0}, TextCase{"other_exponent_letter", "1d3", 1.0},
        TextCase{"space_thousands", "1 000", 1000.0},
        TextCase{"nbsp_thousands", "1\u00A0000", 1000.0},
        TextCase{"narrow_nbsp_thousands", "1\u202F000\u202F000", 1000000.0},
        TextCase{"tabs_and_newlines", "\t\r\n 3", 3.0}, TextCase{"blank_after_sign", "- 5", -5.0},
        TextCase{"blank_around_point", "2 . 5", 2.5},
        TextCase{"blank_before_exponent", "1 e3", 1e3},
        TextCase{"blank_inside_exponent", "1e- 0 3", 1e-3},
        TextCase{"unit_after_blank", "50 Гц", 50.0}, TextCase{"minus_after_blank", "50 -3", 50.0},
        TextCase{"exponent_blank_then_unit", "7e Гц", 7.0},
        TextCase{"fullwidth_digit", "\uFF15", 0.0}, TextCase{"arabic_indic_digit", "\u0665", 0.0},
        TextCase{"lone_lead_byte", "\xC2 5", 0.0}, TextCase{"truncated_nbsp", "5\xC2", 5.0},
        TextCase{"other_e2_sequence", "5\u2009000", 5.0},
        TextCase{"nul_inside", std::string("5\0007", 3), 5.0},
        TextCase{"negative_zero", "-0", -0.0}, TextCase{"nearest_double", "0.1", 0.1},
        TextCase{"halfway_rounds_even", "9007199254740993", 9007199254740992.0},
        TextCase{"largest_double", "1.7976931348623157e308", std::numeric_limits<double>::max()},
        TextCase{"just_beyond_range", "1.7976931348623159e308", std::nullopt},
        TextCase{"huge", "1e400", std::nullopt}, TextCase{"huge_negative", "-1e400", std::nullopt},
        TextCase{"huge_with_blanks", "1 0 0e3 08", std::nullopt},
        TextCase{"tiny_reads_as_zero", "1e-400", 0.0},
        TextCase{"tiny_negative_reads_as_negative_zero", "-1e-400", -0.0},
        TextCase{"smallest_subnormal", "4.9e-324", kMinSubnormal},
        TextCase{"rounds_up_to_subnormal", "3e-324", kMinSubnormal},
        TextCase{"long_negative_exponent", "1e-" + kManyNines, 0.0},
        TextCase{"long_positive_exponent", "1e" + kManyNines, std::nullopt},
        TextCase{"zero_with_long_exponent", "0e" + kManyNines, 0.0},
        TextCase{"long_fraction_zeros", "0." + kManyZeros + "1e10001", 1.0},
        TextCase{"long_mantissa", "1" + kManyZeros + "e-10000", 1.0},
        TextCase{"long_mantissa_overflow", "1" + kManyZeros, std::nullopt},
        TextCase{"many_leading_zeros", kManyZeros + "42", 42.0}),
    PrintName);

// Megabytes are possible in a box: the reading must stay exact, not just fast.
TEST(NumberFromTextLong, MegabyteOfBlanksThenDigit) {
    // No count of leading blanks may end the search for the digit: 2^20 of them still give 7, not
    // the 0 of a text without a number.
    EXPECT_EQ(NumberFromText(std::string(1 << 20, ' ') + "7"), 7.0);
}

TEST(NumberFromTextLong, MegabyteOfGroupedDigitsMatchesUngrouped) {
    std::string grouped = "0.";
    std::string plain = "0.";
    for (int i = 0; i < 300000; ++i) {
        grouped += "123 ";
        plain += "123";
    }
    // Blanks between digits must change nothing, even 300000 of them.
    EXPECT_EQ(NumberFromText(grouped), NumberFromText(plain));
    // Compares with a known value too, as a fault common to both readings would pass the check
    // above. The digits cut off add less than 2e-19, far below the spacing of doubles near 0.123,
    // about 1.4e-17.
    EXPECT_EQ(NumberFromText(plain), 0.123123123123123123);
}

struct ExtentCase {
    const char* name;
    std::string text;
    std::size_t length; // bytes of the number, blanks before it included
};

// Both tests below run on each case of the extent table, so a new case needs a correct length and
// a text whose value is within the double range.
class NumberLengthTest : public testing::TestWithParam<ExtentCase> {};

TEST_P(NumberLengthTest, EndsWhereTheReadingStops) {
    const ExtentCase& c = GetParam();
    EXPECT_EQ(calc::NumberLength(c.text), c.length);
}

// What lies beyond the extent never changes the value: the number is exactly the bytes counted.
TEST_P(NumberLengthTest, ExtentAloneReadsTheSameValue) {
    const ExtentCase& c = GetParam();
    // NumberFromText is called here without OutcomeOf: a text that overflows would fail the test
    // by its exception instead of comparing two errors.
    EXPECT_EQ(calc::NumberFromText(c.text.substr(0, calc::NumberLength(c.text))),
              calc::NumberFromText(c.text));
}

// An exponent counts only once a digit is found in it: "1e+x" ends after the 1, and "7e Гц" after
// the 7, but "1e- 0 3 m" runs to the 3, which is 7 bytes with the blanks inside and without the
// one before the unit.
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
    [](const testing::TestParamInfo<ExtentCase>& info) { return std::string(info.param.name); });

// Far out of the double range the reading fails, but the number still has its extent.
TEST(NumberLength, CountsANumberBeyondTheDoubleRange) {
    // The five bytes are "1e400"; the blank and the unit after them are left out, as for a number
    // in range.
    EXPECT_EQ(calc::NumberLength("1e400 V"), 5u);
}

} // namespace
