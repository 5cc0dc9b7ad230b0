/*
 * Runs TryRound over a table of doubles and compares the rounded integer or the error kind. The
 * rows cover ties, the two ends of the 16-bit range, and values that no integer can represent.
 */
#include "calc/rounding.h"
#include "outcome.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using calc::ErrorKind;

struct RoundCase {
    const char* name;
    double value;
    Outcome<std::int16_t> expected;
};

class RoundToIntegerTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToIntegerTest, RoundsHalfToEvenWithinRange) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(OutcomeOfCheck(calc::TryRound(c.value)), c.expected);
}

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

} // namespace
