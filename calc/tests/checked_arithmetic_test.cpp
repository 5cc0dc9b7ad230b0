/*
 * Runs the checked product and quotient over tables of operands and expected outcomes.
 * OutcomeOfCheck turns what a check returns into a variant of value or ErrorKind, so a single
 * EXPECT_EQ covers success and failure alike. The comparison is exact, for doubles too.
 */
#include "calc/checked_arithmetic.h"
#include "outcome.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using calc::ErrorKind;

struct ProductCase {
    const char* name;
    std::int16_t left;
    std::int16_t right;
    // The rows spell out std::int16_t{...} because a plain int would narrow, which the variant's
    // converting constructor does not accept.
    Outcome<std::int16_t> expected;
};

class CheckedProductTest : public testing::TestWithParam<ProductCase> {};

TEST_P(CheckedProductTest, NeverWrapsOrSaturates) {
    const ProductCase& c = GetParam();
    EXPECT_EQ(OutcomeOfCheck(calc::TryProduct(c.left, c.right)), c.expected);
}

// The rows sit at the edges of 16 bits: 16384 × 2 is 32768, one too many, while -16384 × 2 is
// exactly the lowest value. 628 is twice the example's rotor speed of 314, so 628 × 52 = 32656
// fits and 628 × 53 = 33284 does not.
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
    EXPECT_EQ(OutcomeOfCheck(calc::TryQuotient(c.dividend, c.divisor)), c.expected);
}

// Only a nonzero dividend over zero counts as DivisionByZero, whatever the sign of the zero; 0 / 0
// has no value and is reported as Overflow. A quotient too small for a double passes as 0.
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

} // namespace
