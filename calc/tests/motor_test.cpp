#include "calc/conversions.h"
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
using calc::Output;
using enum calc::Input;

// The texts of Text1 to Text5 as the window starts with them.
const std::array<std::string, 5> kExample{"50", "1", "370", "4", "1000"};

struct Recorded {
    std::vector<std::pair<Output, std::string>> writes;
    std::optional<ErrorKind> error;
};

Recorded RunCalculate(const std::array<std::string, 5>& texts) {
    Recorded run;
    const std::array<std::string_view, 5> inputs{texts[0], texts[1], texts[2], texts[3], texts[4]};
    run.error = ErrorOf(OutcomeOf([&] {
        calc::Calculate(inputs, [&](Output box, const std::string& text) {
            run.writes.emplace_back(box, text);
        });
    }));
    return run;
}

// The example texts with some boxes changed.
std::array<std::string, 5>
Example(std::initializer_list<std::pair<calc::Input, std::string>> changes) {
    std::array<std::string, 5> texts = kExample;
    for (const auto& [box, text] : changes)
        texts[static_cast<std::size_t>(box)] = text;
    return texts;
}

struct MotorCase {
    const char* name;
    std::array<std::string, 5> inputs;
    std::vector<std::string> results; // Text6, Text7, Text8 as far as the run got
    std::optional<ErrorKind> error;
};

class CalculateTest : public testing::TestWithParam<MotorCase> {};

TEST_P(CalculateTest, WritesResultsInOrderUntilAnError) {
    const MotorCase& c = GetParam();
    const Recorded run = RunCalculate(c.inputs);
    const std::array<Output, 3> order{Output::Text6, Output::Text7, Output::Text8};
    ASSERT_EQ(run.writes.size(), c.results.size());
    for (std::size_t i = 0; i < run.writes.size(); ++i) {
        EXPECT_EQ(run.writes[i].first, order[i]) << "write " << i;
        EXPECT_EQ(run.writes[i].second, c.results[i]) << "write " << i;
    }
    EXPECT_EQ(run.error, c.error);
}

constexpr auto kOverflow = ErrorKind::Overflow;
constexpr auto kByZero = ErrorKind::DivisionByZero;
constexpr std::nullopt_t kCompletes = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Table, CalculateTest,
    testing::Values(
        MotorCase{"example", kExample, {"314", "163", "3"}, kCompletes},
        MotorCase{"speed_tie_to_even", Example({{Text2, "4"}}), {"78", "658", "13"}, kCompletes},
        MotorCase{"speed_tie_other_inputs",
                  Example({{Text1, "25"}, {Text2, "2"}}),
                  {"78", "658", "13"},
                  kCompletes},
        MotorCase{"three_pole_pairs", Example({{Text2, "3"}}), {"105", "489", "10"}, kCompletes},
        MotorCase{"frequency_51", Example({{Text1, "51"}}), {"320", "160", "3"}, kCompletes},
        MotorCase{
            "negative_frequency", Example({{Text1, "-50"}}), {"-314", "-163", "-3"}, kCompletes},
        MotorCase{"largest_denominator", Example({{Text4, "52"}}), {"314", "13", "3"}, kCompletes},
        MotorCase{"zero_voltage", Example({{Text3, "0"}}), {"314", "0", "3"}, kCompletes},
        MotorCase{"zero_power", Example({{Text5, "0"}}), {"314", "163", "0"}, kCompletes},
        MotorCase{"inputs_rounded_first",
                  Example({{Text1, "49.6"}, {Text3, "369.5"}}),
                  {"314", "163", "3"},
                  kCompletes},
        MotorCase{"grouped_power", Example({{Text5, "1 000"}}), {"314", "163", "3"}, kCompletes},
        MotorCase{"input_out_of_range", Example({{Text5, "32768"}}), {}, kOverflow},
        MotorCase{"input_huge", Example({{Text3, "1e400"}}), {}, kOverflow},
        MotorCase{"half_pole_pair", Example({{Text2, "0.5"}}), {}, kByZero},
        MotorCase{"zero_pole_pairs", Example({{Text2, "0"}}), {}, kByZero},
        MotorCase{"zero_by_zero_speed", Example({{Text1, "0"}, {Text2, "0"}}), {}, kOverflow},
        MotorCase{"speed_out_of_range", Example({{Text1, "32767"}}), {}, kOverflow},
        MotorCase{"denominator_overflow", Example({{Text4, "53"}}), {"314"}, kOverflow},
        MotorCase{"zero_reactance", Example({{Text4, "0"}}), {"314"}, kByZero},
        MotorCase{"zero_speed", Example({{Text1, "0"}}), {"0"}, kByZero},
        MotorCase{
            "zero_speed_zero_voltage", Example({{Text1, "0"}, {Text3, "0"}}), {"0"}, kOverflow},
        MotorCase{"empty_frequency", Example({{Text1, ""}}), {"0"}, kByZero},
        MotorCase{"doubled_speed_overflow",
                  Example({{Text1, "2609"}, {Text4, "0"}}),
                  {"16385"},
                  kOverflow},
        MotorCase{"torque_out_of_range", Example({{Text3, "32767"}}), {"314"}, kOverflow},
        MotorCase{"tiny_speed_rounds_to_zero",
                  Example({{Text1, "1"}, {Text2, "-32768"}}),
                  {"0"},
                  kByZero}),
    [](const auto& info) { return std::string(info.param.name); });

// A run that fails part way leaves nothing behind for the next one.
TEST(CalculateRepeat, AFailedRunInBetweenChangesNothing) {
    const Recorded before = RunCalculate(kExample);
    const Recorded failed = RunCalculate(Example({{Text4, "53"}}));
    const Recorded after = RunCalculate(kExample);
    ASSERT_EQ(failed.error, ErrorKind::Overflow);
    EXPECT_EQ(before.error, std::nullopt);
    EXPECT_EQ(after.error, std::nullopt);
    EXPECT_EQ(after.writes, before.writes);
}

// Each result reaches the sink before the next one is computed.
TEST(CalculateSink, ResultIsDeliveredBeforeTheNextStepFails) {
    std::vector<Output> seen;
    const std::array<std::string_view, 5> inputs{"50", "1", "370", "53", "1000"};
    EXPECT_THROW(
        calc::Calculate(inputs, [&](Output box, const std::string&) { seen.push_back(box); }),
        calc::CalculationError);
    EXPECT_EQ(seen, std::vector<Output>{Output::Text6});
}

} // namespace
