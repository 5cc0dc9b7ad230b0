/*
 * Checks the motor calculation from input texts to results through its four entry points.
 * Calculate hands result texts to a sink and throws on failure, while Evaluate and EvaluateResults
 * return integers and a failure kind; the same table of cases drives all three. EvaluateRounded,
 * which starts from integers already read, is compared with Evaluate on texts that
 * ReadShortWholeNumber accepts whole. The last tests cover repeated runs and the order of delivery
 * and failure.
 */
#include "calc/integer_text.h"
#include "calc/motor.h"
#include "calc/number_from_text.h"
#include "calc/rounding.h"
#include "calc/short_whole_number.h"
#include "outcome.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using calc::ErrorKind;
using calc::Output;
using enum calc::Input;

// The example parameters the window starts with.
const std::array<std::string, 5> kExample{"50", "1", "370", "4", "1000"};

// What one call of Calculate did: the results given to the sink, in order, and the error that
// ended the run, if one did.
struct Recorded {
    std::vector<std::pair<Output, std::string>> writes;
    std::optional<ErrorKind> error;
};

// The views point into the strings passed in, so these must outlive every use of the result. A
// temporary from Example is fine within the full expression that creates it.
std::array<std::string_view, 5> Views(const std::array<std::string, 5>& texts) {
    return {texts[0], texts[1], texts[2], texts[3], texts[4]};
}

Recorded RunCalculate(const std::array<std::string, 5>& texts) {
    Recorded run;
    // OutcomeOf turns a thrown CalculationError into a value and ErrorOf extracts its kind. The
    // sink appends to run by reference, so results written before the throw are kept.
    run.error = ErrorOf(OutcomeOf([&] {
        calc::Calculate(Views(texts), [&](Output box, const std::string& text) {
            run.writes.emplace_back(box, text);
        });
    }));
    return run;
}

// The example texts with some boxes changed.
std::array<std::string, 5>
Example(std::initializer_list<std::pair<calc::Input, std::string>> changes) {
    // A copy, so that changes for one case do not reach the shared example. The box's enum value
    // is the index, which ties the order of kExample to that of Input.
    std::array<std::string, 5> texts = kExample;
    for (const auto& [box, text] : changes)
        texts[static_cast<std::size_t>(box)] = text;
    return texts;
}

// One run: the five texts, the results it should reach and the error that should stop it. The
// length of results tells how far the run gets: {"314"} with an error means the speed was written
// and the motor torque failed.
struct MotorCase {
    const char* name;
    std::array<std::string, 5> texts;
    std::vector<std::string>
        results; // rotor speed, motor torque, load torque as far as the run got
    std::optional<ErrorKind> error;
};

class CalculateTest : public testing::TestWithParam<MotorCase> {};

TEST_P(CalculateTest, WritesResultsInOrderUntilAnError) {
    const MotorCase& c = GetParam();
    const Recorded run = RunCalculate(c.texts);
    const std::array<Output, 3> order{Output::RotorSpeed, Output::MotorTorque, Output::LoadTorque};
    // Fatal on a mismatch, because the loop below indexes the expected results by the number of
    // writes and would otherwise read past their end.
    ASSERT_EQ(run.writes.size(), c.results.size());
    for (std::size_t i = 0; i < run.writes.size(); ++i) {
        EXPECT_EQ(run.writes[i].first, order[i]) << "write " << i;
        EXPECT_EQ(run.writes[i].second, c.results[i]) << "write " << i;
    }
    EXPECT_EQ(run.error, c.error);
}

// Evaluate gives the same results, as integers: those reached, none after a failed check.
TEST_P(CalculateTest, EvaluateReachesTheSameResults) {
    const MotorCase& c = GetParam();
    // Qualified, because outcome.h declares a template of the same name in the global namespace.
    const calc::Outcome outcome = calc::Evaluate(Views(c.texts));
    for (std::size_t i = 0; i < outcome.results.values.size(); ++i) {
        const std::optional<std::int16_t> result = outcome.results.values[i];
        // Results must fill the array from the front without gaps. The assertion is fatal so that
        // an unexpected extra result does not index past the expected ones below.
        ASSERT_EQ(result.has_value(), i < c.results.size()) << "result " << i;
        if (result) {
            EXPECT_EQ(calc::IntegerToText(*result), c.results[i]) << "result " << i;
        }
    }
    EXPECT_EQ(outcome.results.failure, c.error);
}

// Compares the two functions with each other instead of with expected numbers, so it also serves
// texts that have no row in the table.
void ExpectEvaluateResultsAsEvaluate(const std::array<std::string, 5>& texts) {
    const calc::Outcome outcome = calc::Evaluate(Views(texts));
    const calc::Results results = calc::EvaluateResults(Views(texts));
    EXPECT_EQ(results.values, outcome.results.values);
    EXPECT_EQ(results.failure, outcome.results.failure);
}

// EvaluateResults, which keeps nothing else, gives what Evaluate gives.
TEST_P(CalculateTest, EvaluateResultsGivesWhatEvaluateGives) {
    ExpectEvaluateResultsAsEvaluate(GetParam().texts);
}

constexpr auto kOverflow = ErrorKind::Overflow;
constexpr auto kByZero = ErrorKind::DivisionByZero;
constexpr std::nullopt_t kCompletes = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Table, CalculateTest,
    testing::Values(
        MotorCase{"example", kExample, {"314", "163", "3"}, kCompletes},
        MotorCase{
            "speed_tie_to_even", Example({{PolePairs, "4"}}), {"78", "658", "13"}, kCompletes},
        MotorCase{"speed_tie_other_inputs",
                  Example({{Frequency, "25"}, {PolePairs, "2"}}),
                  {"78", "658", "13"},
                  kCompletes},
        MotorCase{
            "three_pole_pairs", Example({{PolePairs, "3"}}), {"105", "489", "10"}, kCompletes},
        MotorCase{"frequency_51", Example({{Frequency, "51"}}), {"320", "160", "3"}, kCompletes},
        MotorCase{"negative_frequency",
                  Example({{Frequency, "-50"}}),
                  {"-314", "-163", "-3"},
                  kCompletes},
        MotorCase{
            "largest_denominator", Example({{Reactance, "52"}}), {"314", "13", "3"}, kCompletes},
        MotorCase{"zero_voltage", Example({{StatorVoltage, "0"}}), {"314", "0", "3"}, kCompletes},
        MotorCase{"zero_power", Example({{MaxPower, "0"}}), {"314", "163", "0"}, kCompletes},
        MotorCase{"inputs_rounded_first",
                  Example({{Frequency, "49.6"}, {StatorVoltage, "369.5"}}),
                  {"314", "163", "3"},
                  kCompletes},
        MotorCase{"grouped_power", Example({{MaxPower, "1 000"}}), {"314", "163", "3"}, kCompletes},
        MotorCase{"input_out_of_range", Example({{MaxPower, "32768"}}), {}, kOverflow},
        MotorCase{"input_huge", Example({{StatorVoltage, "1e400"}}), {}, kOverflow},
        MotorCase{"half_pole_pair", Example({{PolePairs, "0.5"}}), {}, kByZero},
        MotorCase{"zero_pole_pairs", Example({{PolePairs, "0"}}), {}, kByZero},
        MotorCase{
            "zero_by_zero_speed", Example({{Frequency, "0"}, {PolePairs, "0"}}), {}, kOverflow},
        MotorCase{"speed_out_of_range", Example({{Frequency, "32767"}}), {}, kOverflow},
        MotorCase{"denominator_overflow", Example({{Reactance, "53"}}), {"314"}, kOverflow},
        MotorCase{"zero_reactance", Example({{Reactance, "0"}}), {"314"}, kByZero},
        MotorCase{"zero_speed", Example({{Frequency, "0"}}), {"0"}, kByZero},
        MotorCase{"zero_speed_zero_voltage",
                  Example({{Frequency, "0"}, {StatorVoltage, "0"}}),
                  {"0"},
                  kOverflow},
        MotorCase{"empty_frequency", Example({{Frequency, ""}}), {"0"}, kByZero},
        MotorCase{"doubled_speed_overflow",
                  Example({{Frequency, "2609"}, {Reactance, "0"}}),
                  {"16385"},
                  kOverflow},
        MotorCase{"torque_out_of_range", Example({{StatorVoltage, "32767"}}), {"314"}, kOverflow},
        MotorCase{"tiny_speed_rounds_to_zero",
                  Example({{Frequency, "1"}, {PolePairs, "-32768"}}),
                  {"0"},
                  kByZero}),
    [](const auto& info) { return std::string(info.param.name); });

// A table reads a text of digits alone that fits 16 bits without a double, by
// ReadShortWholeNumber, and runs what it read by EvaluateRounded; EvaluateResults takes the other
// rows. Texts at the edges of that, and just past them, give what Evaluate's reading gives, in
// every box, on either path.
class ShortWholeNumberTest : public testing::TestWithParam<const char*> {};

// The text goes into one box at a time while the other four keep the example's values; the trace
// names the box by its number when a comparison fails.
TEST_P(ShortWholeNumberTest, EvaluateResultsGivesWhatEvaluateGives) {
    for (const calc::Input box : {Frequency, PolePairs, StatorVoltage, Reactance, MaxPower}) {
        SCOPED_TRACE(static_cast<int>(box));
        ExpectEvaluateResultsAsEvaluate(Example({{box, GetParam()}}));
    }
}

// The text read whole by ReadShortWholeNumber, as a table's row reads each field; nothing when
// it is not read so.
std::optional<std::int16_t> ReadWhole(std::string_view text) {
    const char* const end = text.data() + text.size();
    const calc::ShortWholeNumber number = calc::ReadShortWholeNumber(text.data(), end);
    // Both conditions count: a number that ends before the text does leaves characters over, and
    // the text as a whole was then not read.
    if (!number.read || number.end != end)
        return std::nullopt;
    return number.value;
}

// The expected rule, stated independently of the reader under test. Empty text is excluded
// explicitly, since a search for a non-digit finds none in it. The size is judged by value and not
// by length, so "032767" qualifies and "32768" does not.
bool IsDigitsWithin16Bits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos &&
           calc::NumberFromText(text) <= calc::kHighestInteger;
}

TEST_P(ShortWholeNumberTest, EvaluateRoundedGivesWhatEvaluateGives) {
    // Settles first whether the reader accepts the text at all; without this, a reader that
    // refused every text would pass by returning early below.
    ASSERT_EQ(ReadWhole(GetParam()).has_value(), IsDigitsWithin16Bits(GetParam()));
    for (const calc::Input box : {Frequency, PolePairs, StatorVoltage, Reactance, MaxPower}) {
        SCOPED_TRACE(static_cast<int>(box));
        const std::array<std::string, 5> texts = Example({{box, GetParam()}});
        std::array<std::int16_t, 5> inputs{};
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::optional<std::int16_t> input = ReadWhole(texts[i]);
            // The example's own texts are plain digits, so only the text under test can be refused
            // here. It would be refused in the other boxes as well, so ending the whole test skips
            // nothing.
            if (!input)
                return; // a row the table reads in full
            inputs[i] = *input;
        }
        EXPECT_EQ(calc::EvaluateRounded(inputs), calc::Evaluate(Views(texts)).results);
    }
}

// 52 and 53 lie on either side of the largest reactance the example allows, and 2609 is a
// frequency whose doubled speed overflows. The texts around 32767 and 65535 probe the signed and
// unsigned 16-bit limits, and the long ones separate leading zeros from real size.
INSTANTIATE_TEST_SUITE_P(Edges, ShortWholeNumberTest,
                         testing::Values("0", "00", "9", "52", "53", "2609", "32767", "032767",
                                         "000000000000000000000032767", "32768", "65535", "65536",
                                         "99999", "123456789012345678901", "-0", "-1", "+52", " 52",
                                         "52 ", "52.", "52.0", "5e1", "52x", "", "\xD9\xA5"));

// A run that fails part way leaves nothing behind for the next one.
TEST(CalculateRepeat, AFailedRunInBetweenChangesNothing) {
    const Recorded before = RunCalculate(kExample);
    // Fails at the denominator, 628 × 53 = 33284, after the rotor speed has already been
    // delivered, so the run stops with part of its results written.
    const Recorded failed = RunCalculate(Example({{Reactance, "53"}}));
    const Recorded after = RunCalculate(kExample);
    ASSERT_EQ(failed.error, ErrorKind::Overflow);
    EXPECT_EQ(before.error, std::nullopt);
    EXPECT_EQ(after.error, std::nullopt);
    EXPECT_EQ(after.writes, before.writes);
}

// The run completes before the sink is called: the results reached before the failed check go to
// it in order, and only then is the failure thrown.
TEST(CalculateSink, ResultIsDeliveredBeforeTheNextStepFails) {
    // Filled by reference from the sink, so it can still be examined after the exception has left
    // Calculate.
    std::vector<Output> seen;
    const std::array<std::string_view, 5> texts{"50", "1", "370", "53", "1000"};
    EXPECT_THROW(
        calc::Calculate(texts, [&](Output box, const std::string&) { seen.push_back(box); }),
        calc::CalculationError);
    EXPECT_EQ(seen, std::vector<Output>{Output::RotorSpeed});
}

} // namespace
