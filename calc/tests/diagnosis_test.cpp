/*
 * Checks that a failed motor calculation is told as the kind of error, the step that stopped and
 * the input box to correct. A case changes some of five example texts, Texts builds the full set,
 * and Diagnose and Calculate both run on it, so the two must agree on the kind. Further tests
 * check that a run without error gives no Failure and that a Failure keeps the values reached up
 * to the failed step. A box's enumerator is also its index in the texts.
 */
#include "calc/diagnosis.h"
#include "calc/motor.h"
#include "outcome.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using calc::ErrorKind;
using calc::Failure;
using calc::Step;
using enum calc::Input;

struct DiagnosisCase {
    const char* name;
    std::vector<std::pair<calc::Input, std::string_view>> changes; // to the example texts
    ErrorKind kind;
    calc::Input box;
    Step step;
};

std::array<std::string_view, 5> Texts(const DiagnosisCase& c) {
    // These complete without error: 50 * 6.28 / 1 gives a speed of 314, the denominator is 2 * 314
    // * 4 = 2512, the torque 163 and the load 3. A case therefore fails only through its own
    // changes.
    std::array<std::string_view, 5> texts{"50", "1", "370", "4", "1000"};
    for (const auto& [box, text] : c.changes)
        texts[static_cast<std::size_t>(box)] = text;
    return texts;
}

class DiagnoseTest : public testing::TestWithParam<DiagnosisCase> {};

TEST_P(DiagnoseTest, NamesTheStepAndTheBoxToCorrect) {
    const DiagnosisCase& c = GetParam();
    const auto texts = Texts(c);
    const std::optional<Failure> failure = calc::Diagnose(texts);
    // Stops the test here on an empty optional, which the lines below dereference.
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, c.kind);
    EXPECT_EQ(failure->box, c.box);
    EXPECT_EQ(failure->progress.step, c.step);
    // The same texts stop Calculate with the same kind.
    EXPECT_EQ(ErrorOf(OutcomeOf([&] { calc::Calculate(texts, [](auto, const auto&) {}); })),
              c.kind);
}

constexpr auto kOverflow = ErrorKind::Overflow;
constexpr auto kByZero = ErrorKind::DivisionByZero;

// 2609 * 6.28 rounds to 16385, which fits, but its double 32770 does not; the zero in Text4 shows
// that doubling is checked before the division by zero. Where two boxes are zero, the one that
// makes the divisor zero is named, not the one that makes the dividend zero. In the last row the
// speed rounds to -1, and -32768 / -1 is 32768, one too high.
INSTANTIATE_TEST_SUITE_P(
    Table, DiagnoseTest,
    testing::Values(
        DiagnosisCase{
            "input_rounds_out_of_range", {{Text5, "40000"}}, kOverflow, Text5, Step::RoundInput},
        DiagnosisCase{
            "input_beyond_doubles", {{Text3, "1e400"}}, kOverflow, Text3, Step::ReadInput},
        DiagnosisCase{"no_pole_pairs", {{Text2, "0.4"}}, kByZero, Text2, Step::SpeedQuotient},
        DiagnosisCase{"nothing_by_no_pole_pairs",
                      {{Text1, "0"}, {Text2, "0"}},
                      kOverflow,
                      Text2,
                      Step::SpeedQuotient},
        DiagnosisCase{"speed_out_of_range", {{Text1, "32767"}}, kOverflow, Text1, Step::RoundSpeed},
        DiagnosisCase{"doubled_speed_out_of_range",
                      {{Text1, "2609"}, {Text4, "0"}},
                      kOverflow,
                      Text1,
                      Step::DoubleSpeed},
        DiagnosisCase{
            "denominator_out_of_range", {{Text4, "53"}}, kOverflow, Text4, Step::Denominator},
        DiagnosisCase{"no_reactance", {{Text4, "0"}}, kByZero, Text4, Step::TorqueQuotient},
        DiagnosisCase{"no_reactance_no_voltage",
                      {{Text4, "0"}, {Text3, "0"}},
                      kOverflow,
                      Text4,
                      Step::TorqueQuotient},
        DiagnosisCase{"no_rotor_speed", {{Text1, "0"}}, kByZero, Text1, Step::TorqueQuotient},
        DiagnosisCase{"no_rotor_speed_no_voltage",
                      {{Text1, "0"}, {Text3, "0"}},
                      kOverflow,
                      Text1,
                      Step::TorqueQuotient},
        DiagnosisCase{
            "torque_out_of_range", {{Text3, "32767"}}, kOverflow, Text3, Step::RoundTorque},
        DiagnosisCase{"load_torque_out_of_range",
                      {{Text1, "-1"}, {Text2, "6"}, {Text3, "0"}, {Text5, "-32768"}},
                      kOverflow,
                      Text5,
                      Step::RoundLoad}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Diagnose, ACompletedRunHasNothingToTell) {
    EXPECT_EQ(calc::Diagnose({"50", "1", "370", "4", "1000"}), std::nullopt);
}

// The values are those the calculation had: inputs after rounding, the speed and its double,
// the operands of the division and the quotient before its rounding.
TEST(Diagnose, KeepsTheValuesAsTheCalculationSawThem) {
    const auto denominator = calc::Diagnose({"50.4", "1", "370", "52.6", "1000"});
    ASSERT_TRUE(denominator);
    EXPECT_EQ(denominator->progress.inputs, (std::array<std::int16_t, 5>{50, 1, 370, 53, 1000}));
    EXPECT_EQ(denominator->progress.angularSpeed, 314);
    EXPECT_EQ(denominator->progress.doubledSpeed, 628);
    // The product 33284 is kept exactly although it does not fit 16 bits, as that excess is the
    // failure.
    EXPECT_EQ(denominator->progress.product, 628 * 53);

    const auto speed = calc::Diagnose({"32767", "1", "370", "4", "1000"});
    ASSERT_TRUE(speed);
    EXPECT_EQ(speed->progress.dividend, 32767 * 6.28);
    EXPECT_EQ(speed->progress.divisor, 1.0);
    EXPECT_EQ(speed->progress.quotient, 32767 * 6.28);

    const auto input = calc::Diagnose({"50", "1", "370", "4", "32767.5"});
    ASSERT_TRUE(input);
    EXPECT_EQ(input->progress.input, Text5);
    // The number as read, before it rounds to 32768 and leaves the range.
    EXPECT_EQ(input->progress.read, 32767.5);

    const auto torque = calc::Diagnose({"50", "1", "0", "0", "1000"});
    ASSERT_TRUE(torque);
    EXPECT_EQ(torque->progress.dividend, 0.0);
    EXPECT_EQ(torque->progress.divisor, 0.0);
}

} // namespace
