#include "form/edit_order.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using enum calc::Input;

struct OrderCase {
    const char* name;
    std::vector<calc::Input> edits;   // the inputs the user changed, in that order
    std::vector<calc::Input> restsOn; // the most direct first
    calc::Input toCorrect;
};

void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << c.name;
}

class EditOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(EditOrderTest, SendsBackToTheInputChangedLast) {
    const OrderCase& c = GetParam();
    form::EditOrder order;
    for (const calc::Input input : c.edits)
        order.Changed(input);
    EXPECT_EQ(order.BoxToCorrect(c.restsOn), c.toCorrect);
}

// The denominator 2 × ω × X rests on X most directly, then on F and p, of which ω is formed.
const std::vector<calc::Input> kDenominator{Reactance, Frequency, PolePairs};

INSTANTIATE_TEST_SUITE_P(
    Table, EditOrderTest,
    testing::Values(
        OrderCase{"none_changed", {}, kDenominator, Reactance},
        OrderCase{"one_changed", {PolePairs}, kDenominator, PolePairs},
        OrderCase{"later_of_two", {Frequency, PolePairs}, kDenominator, PolePairs},
        OrderCase{"later_of_two_reversed", {PolePairs, Frequency}, kDenominator, Frequency},
        OrderCase{"changed_again", {Frequency, Reactance, Frequency}, kDenominator, Frequency},
        OrderCase{"only_others_changed", {MaxPower, StatorVoltage}, kDenominator, Reactance},
        OrderCase{"others_changed_since", {PolePairs, MaxPower}, kDenominator, PolePairs},
        OrderCase{"one_input_to_rest_on", {Frequency}, {PolePairs}, PolePairs}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

} // namespace
