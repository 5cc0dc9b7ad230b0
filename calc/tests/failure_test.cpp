/*
 * Checks how a failing motor calculation describes itself: the kind of error, the step that
 * stopped it and the inputs that step rests on. Example starts from five valid texts and replaces
 * some of them; each row of the table passes the result to Evaluate and then to Calculate, which
 * must throw the same kind. The tests after the table read the progress record itself, both for a
 * completed run and for runs that stopped early.
 */
#include "calc/motor.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using calc::ErrorKind;
using calc::Input;
using calc::Outcome;
using calc::Step;
using enum calc::Input;

using Changes = std::vector<std::pair<Input, std::string_view>>;

// The Input value is the index into the array, so the literals must stand in the order Frequency,
// PolePairs, StatorVoltage, Reactance, MaxPower. The views own no text; they stay valid because
// the changes are written as string literals.
std::array<std::string_view, 5> Example(const Changes& changes) {
    std::array<std::string_view, 5> texts{"50", "1", "370", "4", "1000"};
    for (const auto& [quantity, text] : changes)
        texts[static_cast<std::size_t>(quantity)] = text;
    return texts;
}

struct FailureCase {
    const char* name;
    Changes changes; // to the example texts
    ErrorKind kind;
    Step step;
    // Compared as a vector, so the order counts as well as the members.
    std::vector<Input> restsOn; // most direct first
};

class FailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(FailureTest, NamesTheStepAndTheInputsItRestsOn) {
    const FailureCase& c = GetParam();
    const auto texts = Example(c.changes);
    const Outcome outcome = calc::Evaluate(texts);
    EXPECT_EQ(outcome.results.failure, c.kind);
    EXPECT_EQ(outcome.progress.step, c.step);
    EXPECT_EQ(outcome.restsOn, c.restsOn);
    // The throwing form stops with the same kind.
    try {
        // The sink ignores the results, since only the exception matters here. If Calculate
        // returns normally, the next line records the failure; an exception of another type is not
        // caught here and fails the test through the framework.
        calc::Calculate(texts, [](auto, const auto&) {});
        ADD_FAILURE() << "Calculate completed";
    } catch (const calc::CalculationError& error) {
        EXPECT_EQ(error.kind(), c.kind);
    }
}

constexpr auto kOverflow = ErrorKind::Overflow;
constexpr auto kByZero = ErrorKind::DivisionByZero;

// Rows that aim at a late step must pass the earlier ones. Frequency 2609 gives a speed of
// 16384.52, rounded to 16385, whose double 32770 is out of range; reactance 0 shows that the
// doubling is checked before the multiplication, which would give 0. In the last row the speed is
// -6.28 / 6, rounded to -1, and -32768 / -1 is 32768; voltage 0 keeps the motor torque at zero,
// where 370 would give 410700 / -8 and stop the run at RoundTorque. For a zero speed, the input
// named first differs: Frequency when it is 0, PolePairs when 700 of them make 314 / 700 round to
// 0.
INSTANTIATE_TEST_SUITE_P(
    Table, FailureTest,
    testing::Values(
        FailureCase{"input_rounds_out_of_range",
                    {{MaxPower, "40000"}},
                    kOverflow,
                    Step::RoundInput,
                    {MaxPower}},
        FailureCase{"input_beyond_doubles",
                    {{StatorVoltage, "1e400"}},
                    kOverflow,
                    Step::ReadInput,
                    {StatorVoltage}},
        FailureCase{
            "no_pole_pairs", {{PolePairs, "0.4"}}, kByZero, Step::SpeedQuotient, {PolePairs}},
        FailureCase{"nothing_by_no_pole_pairs",
                    {{Frequency, "0"}, {PolePairs, "0"}},
                    kOverflow,
                    Step::SpeedQuotient,
                    {PolePairs}},
        FailureCase{"speed_out_of_range",
                    {{Frequency, "32767"}},
                    kOverflow,
                    Step::RoundSpeed,
                    {Frequency, PolePairs}},
        FailureCase{"doubled_speed_out_of_range",
                    {{Frequency, "2609"}, {Reactance, "0"}},
                    kOverflow,
                    Step::DoubleSpeed,
                    {Frequency, PolePairs}},
        FailureCase{"denominator_out_of_range",
                    {{Reactance, "53"}},
                    kOverflow,
                    Step::Denominator,
                    {Reactance, Frequency, PolePairs}},
        FailureCase{"denominator_out_of_range_by_frequency",
                    {{Frequency, "1000"}},
                    kOverflow,
                    Step::Denominator,
                    {Reactance, Frequency, PolePairs}},
        FailureCase{"no_reactance", {{Reactance, "0"}}, kByZero, Step::TorqueQuotient, {Reactance}},
        FailureCase{"no_reactance_no_voltage",
                    {{Reactance, "0"}, {StatorVoltage, "0"}},
                    kOverflow,
                    Step::TorqueQuotient,
                    {Reactance}},
        FailureCase{"no_frequency",
                    {{Frequency, "0"}},
                    kByZero,
                    Step::TorqueQuotient,
                    {Frequency, PolePairs}},
        FailureCase{"speed_rounds_to_zero",
                    {{PolePairs, "700"}},
                    kByZero,
                    Step::TorqueQuotient,
                    {PolePairs, Frequency}},
        FailureCase{"no_speed_and_no_reactance",
                    {{PolePairs, "32767"}, {Reactance, "0"}},
                    kByZero,
                    Step::TorqueQuotient,
                    {Reactance, PolePairs, Frequency}},
        FailureCase{"no_frequency_no_voltage",
                    {{Frequency, "0"}, {StatorVoltage, "0"}},
                    kOverflow,
                    Step::TorqueQuotient,
                    {Frequency, PolePairs}},
        FailureCase{"torque_out_of_range",
                    {{StatorVoltage, "32767"}},
                    kOverflow,
                    Step::RoundTorque,
                    {StatorVoltage, Reactance, Frequency, PolePairs}},
        FailureCase{
            "load_torque_out_of_range",
            {{Frequency, "-1"}, {PolePairs, "6"}, {StatorVoltage, "0"}, {MaxPower, "-32768"}},
            kOverflow,
            Step::RoundLoad,
            {MaxPower, Frequency, PolePairs}}),
    [](const auto& info) { return std::string(info.param.name); });

// Traces the example: the speed is 314, the numerator 3 × 370² = 410700 and the denominator 2 ×
// 314 × 4 = 2512. The torque 163.49 rounds to 163 and the load 1000 / 314 = 3.18 to 3. The doubles
// are compared exactly, so the expected expressions must repeat the calculation's own operations
// rather than use rounded decimals.
TEST(Evaluate, ACompletedRunHasNoFailureAndEveryValue) {
    const Outcome outcome = calc::Evaluate(Example({}));
    EXPECT_FALSE(outcome.results.failure);
    EXPECT_TRUE(outcome.restsOn.empty());
    EXPECT_EQ(outcome.results.values, (std::array<std::optional<std::int16_t>, 3>{314, 163, 3}));
    const calc::Progress& p = outcome.progress;
    EXPECT_EQ(p.rotorSpeed.product, 50 * 6.28);
    EXPECT_EQ(p.rotorSpeed.quotient, 50 * 6.28);
    EXPECT_EQ(p.rotorSpeed.rounded, 314);
    EXPECT_EQ(p.motorTorque.numerator, 410700.0);
    EXPECT_EQ(p.motorTorque.denominator, 2512);
    EXPECT_EQ(p.motorTorque.quotient, 410700.0 / 2512);
    EXPECT_EQ(p.motorTorque.rounded, 163);
    EXPECT_EQ(p.loadTorque.quotient, 1000.0 / 314);
    EXPECT_EQ(p.loadTorque.rounded, 3);
}

// The values are those the calculation had: each number read and its rounding, the speed
// before and after its rounding, the exact product that left the range.
TEST(Evaluate, KeepsTheValuesAsTheCalculationHadThem) {
    // Frequency 50.4 rounds to 50 and reactance 52.6 to 53, so the denominator becomes 628 × 53 =
    // 33284 and fails. Both the unrounded and the rounded inputs must still be there afterwards.
    const Outcome denominator = calc::Evaluate(Example({{Frequency, "50.4"}, {Reactance, "52.6"}}));
    ASSERT_TRUE(denominator.results.failure);
    EXPECT_EQ(denominator.progress.rounded, (std::array<std::int16_t, 5>{50, 1, 370, 53, 1000}));
    EXPECT_EQ(denominator.progress.read[0], 50.4);
    EXPECT_EQ(denominator.progress.read[3], 52.6);
    EXPECT_EQ(denominator.progress.rotorSpeed.rounded, 314);
    EXPECT_EQ(denominator.progress.motorTorque.doubledSpeed, 628);
    // The product is kept although it exceeds 16 bits, so its field has to be wider than the
    // result it was meant for.
    EXPECT_EQ(denominator.progress.motorTorque.product, 628 * 53);

    // The speed 314 / 700 is about 0.449 and rounds to 0. Both values are kept, which lets a
    // message tell a speed that became zero by rounding from one that was zero.
    const Outcome tiny = calc::Evaluate(Example({{PolePairs, "700"}}));
    EXPECT_EQ(tiny.progress.rotorSpeed.quotient, 50 * 6.28 / 700);
    EXPECT_EQ(tiny.progress.rotorSpeed.rounded, 0);

    // 32767.5 is a tie and goes to the even 32768, just out of range. The progress names the box
    // that failed and keeps the number as it was read.
    const Outcome input = calc::Evaluate(Example({{MaxPower, "32767.5"}}));
    EXPECT_EQ(input.progress.input, MaxPower);
    EXPECT_EQ(input.progress.read[4], 32767.5);

    // Here 0 / 0 fails, and the numerator and denominator remain readable after the failed
    // division.
    const Outcome torque = calc::Evaluate(Example({{StatorVoltage, "0"}, {Reactance, "0"}}));
    EXPECT_EQ(torque.progress.motorTorque.numerator, 0.0);
    EXPECT_EQ(torque.progress.motorTorque.denominator, 0);
}

} // namespace
