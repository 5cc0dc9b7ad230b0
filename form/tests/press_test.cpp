// What a press shows, from the texts of the five boxes and the order the user changed them in.
// The expected words follow from ω = F × 6.28 ÷ p rounded to a 16-bit integer, ties to even,
// M = 3 × U² ÷ ((2 × ω) × X) with its denominator in 16 bits, and Mc = P ÷ ω; "_" stands for the
// no-break space that keeps a product, a quotient, a dash or a sign on the line before.
#include "form/press.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using enum calc::Input;
using Texts = std::array<std::optional<std::string>, 3>;

std::string Glued(std::string text) {
    for (std::size_t at = text.find('_'); at != std::string::npos; at = text.find('_'))
        text.replace(at, 1, "\u00A0");
    return text;
}

struct PressCase {
    const char* name;
    std::array<std::string_view, 5> texts; // F, p, U, X and P
    std::vector<calc::Input> edits;        // the inputs the user changed, in that order
    Texts results;                         // nothing: the box is emptied
    std::array<std::string, 3> formulas;   // glued
    std::string announcement;
    std::string heading{};  // empty: the run completed
    std::string sentence{}; // glued
    calc::Input toCorrect = Frequency;
};

// A failure names the case, not its bytes.
void PrintTo(const PressCase& c, std::ostream* out) {
    *out << c.name;
}

class PressTest : public testing::TestWithParam<PressCase> {};

TEST_P(PressTest, ShowsResultsFormulasAndFailure) {
    const PressCase& c = GetParam();
    form::EditOrder edits;
    for (const calc::Input input : c.edits)
        edits.Changed(input);
    const form::Shown shown = form::Press(c.texts, edits);
    for (std::size_t i = 0; i < shown.results.size(); ++i) {
        EXPECT_EQ(shown.results[i].text, c.results[i]) << "result " << i;
        EXPECT_EQ(shown.results[i].formula, Glued(c.formulas[i])) << "result " << i;
    }
    EXPECT_EQ(shown.announcement, c.announcement);
    ASSERT_EQ(shown.failure.has_value(), !c.heading.empty());
    if (shown.failure) {
        EXPECT_EQ(shown.failure->heading, c.heading);
        EXPECT_EQ(shown.failure->sentence, Glued(c.sentence));
        EXPECT_EQ(shown.failure->toCorrect, c.toCorrect);
    }
}

const std::string kExampleSpeed = "ω_= F_×_6.28_÷_p\n= 50_×_6.28_÷_1\n= 314 рад/с";
const std::string kOutOfRange = " не помещается в диапазон от_-32768 до 32767_— проверьте поле ";
const std::string kDenominator =
    "Знаменатель момента двигателя 2_×_ω_×_X_= 628_×_53_= 33284" + kOutOfRange;
const std::string kLoadTorque = "Момент статической нагрузки_-32768_÷_-1_= 32768" + kOutOfRange;

INSTANTIATE_TEST_SUITE_P(
    Table, PressTest,
    testing::Values(
        PressCase{"example",
                  {"50", "1", "370", "4", "1000"},
                  {},
                  {"314", "163", "3"},
                  {kExampleSpeed,
                   "M_= 3_×_U²_÷_(2_×_ω_×_X)\n= 3_×_370²_÷_(2_×_314_×_4)\n= 410700_÷_2512_= "
                   "163.49…, после округления 163 Н·м",
                   "Mc_= P_÷_ω\n= 1000_÷_314\n= 3.18…, после округления 3 Н·м"},
                  "Угловая скорость ротора 314, момент двигателя 163, момент статической "
                  "нагрузки 3"},
        // Only the pole pairs can give the frequency a divisor, however recently it changed.
        PressCase{"no_pole_pairs",
                  {"50", "0", "370", "4", "1000"},
                  {PolePairs, Frequency},
                  {},
                  {},
                  "",
                  "Деление на ноль.",
                  "Угловая скорость ротора 50_×_6.28_÷_0 не определена: значение в поле «Число "
                  "пар полюсов» после округления равно 0.",
                  PolePairs},
        // 2 × 314 × 53 = 33284: the rotor speed stands, the torques are emptied.
        PressCase{"denominator_out_of_range",
                  {"50", "1", "370", "53", "1000"},
                  {},
                  {"314", std::nullopt, std::nullopt},
                  {kExampleSpeed, "", ""},
                  "",
                  "Переполнение.",
                  kDenominator + "«Приведённое индуктивное сопротивление двигателя».",
                  Reactance},
        PressCase{"denominator_out_of_range_frequency_changed",
                  {"50", "1", "370", "53", "1000"},
                  {Reactance, MaxPower, Frequency, StatorVoltage},
                  {"314", std::nullopt, std::nullopt},
                  {kExampleSpeed, "", ""},
                  "",
                  "Переполнение.",
                  kDenominator + "«Частота тока».",
                  Frequency},
        // -6.28 ÷ 6 rounds to -1; 3 ÷ -2 = -1.5 to the even -2; -32768 ÷ -1 = 32768.
        PressCase{"load_torque_out_of_range",
                  {"-1", "6", "1", "1", "-32768"},
                  {PolePairs},
                  {"-1", "-2", std::nullopt},
                  {"ω_= F_×_6.28_÷_p\n=_-1_×_6.28_÷_6\n=_-1.04…, после округления_-1 рад/с",
                   "M_= 3_×_U²_÷_(2_×_ω_×_X)\n= 3_×_1²_÷_(2_×_-1_×_1)\n= 3_÷_-2_=_-1.5, после "
                   "округления до чётного_-2 Н·м",
                   ""},
                  "",
                  "Переполнение.",
                  kLoadTorque + "«Число пар полюсов».",
                  PolePairs}),
    [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

// Each box's hint is what words::ReadHint tells of its text, whether or not the run completes.
TEST(PressHints, TellWhatEachTextWasReadAs) {
    const form::Shown shown = form::Press({" 50", "5,0", "50abc", "4", ""}, form::EditOrder());
    const std::array<std::string, 5> hints{
        "",
        "Прочитано число 5, «\u2068,0\u2069» не прочитано. Десятичный разделитель — точка.",
        "Прочитано число 50, «\u2068abc\u2069» не прочитано.",
        "",
        "Пустое поле читается как 0.",
    };
    EXPECT_EQ(shown.hints, hints);
    // 50 × 6.28 ÷ 5 = 62.8 is 63; 7500 ÷ 504 = 14.88… is 15; 0 ÷ 63 is 0.
    const Texts results{"63", "15", "0"};
    for (std::size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(shown.results[i].text, results[i]) << "result " << i;
    EXPECT_FALSE(shown.failure);
}

} // namespace
