#include "calc/conversions.h"
#include "calc/motor.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using calc::ErrorKind;
using calc::Output;

// The texts of Text1 to Text5 as the window starts with them.
const std::array<std::string, 5> kExample{"50", "1", "370", "4", "1000"};

struct Recorded {
    std::vector<std::pair<Output, std::string>> writes;
    std::optional<ErrorKind> error;
};

Recorded RunCalculate(const std::array<std::string, 5>& texts) {
    Recorded run;
    const std::array<std::string_view, 5> inputs{texts[0], texts[1], texts[2], texts[3], texts[4]};
    try {
        calc::Calculate(inputs, [&](Output box, const std::string& text) {
            run.writes.emplace_back(box, text);
        });
    } catch (const calc::CalculationError& e) {
        run.error = e.kind();
    }
    return run;
}

// The example texts with some boxes changed: index in Text1..Text5 and the new text.
std::array<std::string, 5> Example(std::initializer_list<std::pair<int, std::string>> changes) {
    std::array<std::string, 5> texts = kExample;
    for (const auto& [index, text] : changes)
        texts[static_cast<std::size_t>(index)] = text;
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
        MotorCase{"speed_tie_to_even", Example({{1, "4"}}), {"78", "658", "13"}, kCompletes},
        MotorCase{"speed_tie_other_inputs",
                  Example({{0, "25"}, {1, "2"}}),
                  {"78", "658", "13"},
                  kCompletes},
        MotorCase{"three_pole_pairs", Example({{1, "3"}}), {"105", "489", "10"}, kCompletes},
        MotorCase{"frequency_51", Example({{0, "51"}}), {"320", "160", "3"}, kCompletes},
        MotorCase{"negative_frequency", Example({{0, "-50"}}), {"-314", "-163", "-3"}, kCompletes},
        MotorCase{"largest_denominator", Example({{3, "52"}}), {"314", "13", "3"}, kCompletes},
        MotorCase{"zero_voltage", Example({{2, "0"}}), {"314", "0", "3"}, kCompletes},
        MotorCase{"zero_power", Example({{4, "0"}}), {"314", "163", "0"}, kCompletes},
        MotorCase{"inputs_rounded_first",
                  Example({{0, "49.6"}, {2, "369.5"}}),
                  {"314", "163", "3"},
                  kCompletes},
        MotorCase{"grouped_power", Example({{4, "1 000"}}), {"314", "163", "3"}, kCompletes},
        MotorCase{"input_out_of_range", Example({{4, "32768"}}), {}, kOverflow},
        MotorCase{"input_huge", Example({{2, "1e400"}}), {}, kOverflow},
        MotorCase{"half_pole_pair", Example({{1, "0.5"}}), {}, kByZero},
        MotorCase{"zero_pole_pairs", Example({{1, "0"}}), {}, kByZero},
        MotorCase{"zero_by_zero_speed", Example({{0, "0"}, {1, "0"}}), {}, kOverflow},
        MotorCase{"speed_out_of_range", Example({{0, "32767"}}), {}, kOverflow},
        MotorCase{"denominator_overflow", Example({{3, "53"}}), {"314"}, kOverflow},
        MotorCase{"zero_reactance", Example({{3, "0"}}), {"314"}, kByZero},
        MotorCase{"zero_speed", Example({{0, "0"}}), {"0"}, kByZero},
        MotorCase{"zero_speed_zero_voltage", Example({{0, "0"}, {2, "0"}}), {"0"}, kOverflow},
        MotorCase{"empty_frequency", Example({{0, ""}}), {"0"}, kByZero},
        MotorCase{"doubled_speed_overflow", Example({{0, "2609"}, {3, "0"}}), {"16385"}, kOverflow},
        MotorCase{"torque_out_of_range", Example({{2, "32767"}}), {"314"}, kOverflow},
        MotorCase{"tiny_speed_rounds_to_zero", Example({{0, "1"}, {1, "-32768"}}), {"0"}, kByZero}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalculateRepeat, SameInputsGiveSameTexts) {
    EXPECT_EQ(RunCalculate(kExample).writes, RunCalculate(kExample).writes);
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
