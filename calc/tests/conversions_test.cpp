/*
 * Checks the steps between doubles, 16-bit integers and text: rounding to an integer, the checked
 * product and quotient, and writing the integer as digits. Each function has its own table, whose
 * rows run through a parameterised test. Where a call can fail, OutcomeOf turns its value or its
 * error into an Outcome, so rows with a result and rows with an ErrorKind share one comparison.
 * The rows are independent of each other, so their order does not matter.
 */
#include "calc/conversions.h"
#include "outcome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

using calc::CalculationError;
using calc::ErrorKind;

struct RoundCase {
    const char* name;
    double value;
    Outcome<std::int16_t> expected;
};

class RoundToIntegerTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToIntegerTest, RoundsHalfToEvenWithinRange) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(OutcomeOf([&] { return calc::RoundToInteger(c.value); }), c.expected);
}

// The range applies after rounding. -32768.5 lies halfway between -32769 and -32768 and goes to
// the even -32768, which fits, while 32767.5 goes to 32768 and overflows. Infinity and NaN have no
// integer and count as Overflow too. The lambda names each row's test; gtest needs these names to
// be unique in the suite and made of ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, RoundToIntegerTest,
    testing::Values(
        RoundCase{"half_to_even_down", 2.5, std::int16_t{2}},
        RoundCase{"half_to_even_up", 3.5, std::int16_t{4}},
        RoundCase{"half_to_zero", 0.5, std::int16_t{0}},
        RoundCase{"one_and_half", 1.5, std::int16_t{2}},
        RoundCase{"negative_half", -2.5, std::int16_t{-2}},
        RoundCase{"rotor_speed_tie", 78.5, std::int16_t{78}},
        RoundCase{"just_below_half", 2.4999999999999996, std::int16_t{2}},
        RoundCase{"small_negative", -0.4, std::int16_t{0}},
        RoundCase{"highest", 32767.49, std::int16_t{32767}},
        RoundCase{"highest_plus_half", 32767.5, ErrorKind::Overflow},
        RoundCase{"lowest_minus_half", -32768.5, std::int16_t{-32768}},
        RoundCase{"below_lowest", -32769.0, ErrorKind::Overflow},
        RoundCase{"lowest_minus_more_than_half", -32768.51, ErrorKind::Overflow},
        RoundCase{"infinity", std::numeric_limits<double>::infinity(), ErrorKind::Overflow},
        RoundCase{"nan", std::numeric_limits<double>::quiet_NaN(), ErrorKind::Overflow},
        RoundCase{"largest_double", std::numeric_limits<double>::max(), ErrorKind::Overflow}),
    [](const auto& info) { return std::string(info.param.name); });

struct ProductCase {
    const char* name;
    std::int16_t left;
    std::int16_t right;
    Outcome<std::int16_t> expected;
};

class CheckedProductTest : public testing::TestWithParam<ProductCase> {};

TEST_P(CheckedProductTest, NeverWrapsOrSaturates) {
    const ProductCase& c = GetParam();
    EXPECT_EQ(OutcomeOf([&] { return calc::CheckedProduct(c.left, c.right); }), c.expected);
}

// The limits are not symmetric: -16384 * 2 gives -32768, the lowest 16-bit value, but 16384 * 2
// and -32768 * -1 both give 32768, one above the highest.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckedProductTest,
    testing::Values(ProductCase{"positive_overflow", 16384, 2, ErrorKind::Overflow},
                    ProductCase{"lowest_exactly", -16384, 2, std::int16_t{-32768}},
                    ProductCase{"denominator_too_big", 628, 53, ErrorKind::Overflow},
                    ProductCase{"denominator_fits", 628, 52, std::int16_t{32656}},
                    ProductCase{"lowest_negated", -32768, -1, ErrorKind::Overflow},
                    ProductCase{"wraps_to_positive_in_16_bits", 256, 256, ErrorKind::Overflow},
                    ProductCase{"zero", 0, -32768, std::int16_t{0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuotientCase {
    const char* name;
    double dividend;
    double divisor;
    Outcome<double> expected;
};

class CheckedQuotientTest : public testing::TestWithParam<QuotientCase> {};

TEST_P(CheckedQuotientTest, ReportsTheDivisionsExceptions) {
    const QuotientCase& c = GetParam();
    EXPECT_EQ(OutcomeOf([&] { return calc::CheckedQuotient(c.dividend, c.divisor); }), c.expected);
}

// 1e300 / 1e-300 would be 1e600, beyond the largest double, and is an Overflow; 1 / 3 is merely
// rounded to the nearest double and is no error. The sign of a zero divisor makes no difference.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckedQuotientTest,
    testing::Values(QuotientCase{"one_by_zero", 1.0, 0.0, ErrorKind::DivisionByZero},
                    QuotientCase{"minus_one_by_zero", -1.0, 0.0, ErrorKind::DivisionByZero},
                    QuotientCase{"by_negative_zero", 1.0, -0.0, ErrorKind::DivisionByZero},
                    QuotientCase{"zero_by_zero", 0.0, 0.0, ErrorKind::Overflow},
                    QuotientCase{"zero_by_five", 0.0, 5.0, 0.0},
                    QuotientCase{"inexact", 1.0, 3.0, 1.0 / 3.0},
                    QuotientCase{"rotor_speed", 314.0, 4.0, 78.5},
                    QuotientCase{"beyond_double_range", 1e300, 1e-300, ErrorKind::Overflow},
                    QuotientCase{"underflow_is_no_error", 1e-300, 1e300, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
    const char* name;
    std::int16_t value;
    const char* text;
};

class IntegerToTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(IntegerToTextTest, WritesPlainDigits) {
    EXPECT_EQ(calc::IntegerToText(GetParam().value), GetParam().text);
}

// -32768 has no positive counterpart in 16 bits, so its digits cannot come from negating it in
// that type first.
INSTANTIATE_TEST_SUITE_P(Table, IntegerToTextTest,
                         testing::Values(TextCase{"rotor_speed", 314, "314"},
                                         TextCase{"zero", 0, "0"}, TextCase{"negative", -3, "-3"},
                                         TextCase{"lowest", -32768, "-32768"},
                                         TextCase{"highest", 32767, "32767"},
                                         TextCase{"thousands_not_grouped", 1000, "1000"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalculationErrorTest, CarriesItsKindAndAMessage) {
    const CalculationError overflow(ErrorKind::Overflow);
    const CalculationError byZero(ErrorKind::DivisionByZero);
    EXPECT_EQ(overflow.kind(), ErrorKind::Overflow);
    EXPECT_EQ(byZero.kind(), ErrorKind::DivisionByZero);
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
    // addresses.
    EXPECT_STREQ(overflow.what(), "overflow");
    EXPECT_STREQ(byZero.what(), "division by zero");
}

} // namespace
