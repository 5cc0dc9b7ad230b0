/*
 * Checks how words::Decimal writes a double, from whole numbers to cut quotients and exponents, by
 * comparing it with the exact text each table row expects.
 */
#include "words/decimal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DecimalCase {
    const char* name;
    double value;
    std::string shown;
};

class DecimalTest : public testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalTest, ShowsTheValuesOwnDigits) {
    EXPECT_EQ(words::Decimal(GetParam().value), GetParam().shown);
}

// Where digits are cut, an ellipsis marks it. From one up, two decimals stay: -1000 ÷ 314 =
// -3.184… gives -3.18…. Below one, three digits stay from the first nonzero: 314 ÷ 32767 =
// 0.009582… gives 0.00958….
INSTANTIATE_TEST_SUITE_P(
    Table, DecimalTest,
    testing::Values(DecimalCase{"whole", 314.0, "314"}, DecimalCase{"tie", 78.5, "78.5"},
                    DecimalCase{"two_decimals", 32767 * 6.28, "205776.76"},
                    // cut, not rounded: 163.4952 is not shown as a 163.50 that would round up
                    DecimalCase{"cut_not_rounded", 410700.0 / 2512, "163.49…"},
                    DecimalCase{"below_one", 50 * 6.28 / 700, "0.448…"},
                    DecimalCase{"small", 50 * 6.28 / 32767, "0.00958…"},
                    DecimalCase{"negative", -1000.0 / 314, "-3.18…"}, DecimalCase{"zero", 0.0, "0"},
                    DecimalCase{"huge", 1e300, "1e+300"},
                    DecimalCase{"beyond_the_units", 123456789012345680.0,
                                "1.2345678901234568e+17"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
