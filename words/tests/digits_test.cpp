#include "words/digits.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace {

struct ShortestCase {
    const char* name;
    double value;
    std::string fixed;
    std::string general;
};

// Digits, so many zeros, then more digits: appended in place, as the longest cases need.
std::string WithZeros(std::string_view before, std::size_t zeros, std::string_view after = {}) {
    std::string text(before);
    text.append(zeros, '0');
    text.append(after);
    return text;
}

class ShortestTest : public testing::TestWithParam<ShortestCase> {};

// The same digits on every platform, whichever library finds them, laid out as C's %f and %g
// would lay them out.
TEST_P(ShortestTest, WritesTheFewestDigitsThatReadBack) {
    EXPECT_EQ(words::ShortestFixed(GetParam().value), GetParam().fixed);
    EXPECT_EQ(words::ShortestGeneral(GetParam().value), GetParam().general);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShortestTest,
    testing::Values(
        ShortestCase{"zero", 0.0, "0", "0"}, ShortestCase{"negative_zero", -0.0, "-0", "-0"},
        ShortestCase{"negative", -2.5, "-2.5", "-2.5"},
        ShortestCase{"one_third", 1.0 / 3, "0.3333333333333333", "0.3333333333333333"},
        ShortestCase{"smallest_subnormal", std::numeric_limits<double>::denorm_min(),
                     WithZeros("0.", 323, "5"), "5e-324"},
        ShortestCase{"largest_subnormal", 2.225073858507201e-308,
                     WithZeros("0.", 307, "2225073858507201"), "2.225073858507201e-308"},
        ShortestCase{"largest", std::numeric_limits<double>::max(),
                     WithZeros("17976931348623157", 292), "1.7976931348623157e+308"},
        // %g writes an exponent where its digits would not reach the units, or below 10^-4
        ShortestCase{"digits_reach_the_units", 43211.0, "43211", "43211"},
        ShortestCase{"digits_stop_before_the_units", 43210.0, "43210", "4.321e+04"},
        ShortestCase{"one_digit_ten_thousand", 40000.0, "40000", "4e+04"},
        ShortestCase{"ten_to_the_minus_four", 0.0001, "0.0001", "0.0001"},
        ShortestCase{"ten_to_the_minus_five", 0.00001, "0.00001", "1e-05"},
        // the double nearest the digits: not its exact value, which has more
        ShortestCase{"seventeen_digits_beyond_the_units", 123456789012345680.0,
                     "123456789012345680", "1.2345678901234568e+17"},
        ShortestCase{"ten_to_the_23", 1e23, WithZeros("1", 23), "1e+23"},
        ShortestCase{"ten_to_the_21", 1e21, WithZeros("1", 21), "1e+21"},
        ShortestCase{"below_ten_to_the_21", 999999999999999868928.0,
                     WithZeros("9999999999999999", 5), "9.999999999999999e+20"},
        // 2^50 + 1/4 lies halfway between two 17-digit decimals: the even one
        ShortestCase{"tie_at_17_digits", 1125899906842624.25, "1125899906842624.2",
                     "1125899906842624.2"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
