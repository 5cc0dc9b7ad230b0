// What the program says of a run, from the texts of the five boxes: the hint of each box, the
// formula of each result reached and, when a check fails, the heading of its kind and the
// sentence that names the box it rests on most directly. The expected words follow from
// ω = F × 6.28 ÷ p rounded to a 16-bit integer, ties to even, M = 3 × U² ÷ ((2 × ω) × X) with
// its denominator in 16 bits, and Mc = P ÷ ω.
#include "calc/motor.h"
#include "words/captions.h"
#include "words/error_heading.h"
#include "words/failure_sentence.h"
#include "words/read_hint.h"
#include "words/result_formula.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One run, from the texts of the boxes to what is said of it. Formulas and heading go together: a
// completed run has three formulas and an empty heading, a failed one has fewer than three
// formulas, a heading and a sentence.
struct RunCase {
    const char* name;
    // Views, not copies: they point at the table's string literals, which last as long as the
    // program. A text built at run time would need an owner that outlives the case.
    std::array<std::string_view, 5> texts; // F, p, U, X and P
    std::vector<std::string> formulas;     // of ω, M and Mc, as far as the run reached them
    std::string heading;                   // empty: the run completed
    std::string sentence;
    // Rows whose five texts are whole numbers leave this out, and the default then expects an
    // empty hint for each box.
    std::array<std::string, 5> hints{}; // empty where the text is one number
};

// A failure names the case, not its bytes.
void PrintTo(const RunCase& c, std::ostream* out) {
    *out << c.name;
}

class OutcomeWordsTest : public testing::TestWithParam<RunCase> {};

// Evaluates the texts once and checks the words made from that one outcome: hints from the texts,
// formulas from the progress, heading and sentence from the failure. EXPECT lets the later checks
// go on after a wrong text; ASSERT stands where going on would read something that is not there or
// make the rest meaningless.
TEST_P(OutcomeWordsTest, TellsTheRunsHintsFormulasAndFailure) {
    const RunCase& c = GetParam();
    const calc::Outcome outcome = calc::Evaluate(c.texts);
    // Hints depend on the texts alone, so they are checked for failed runs as well.
    for (std::size_t i = 0; i < c.texts.size(); ++i)
        EXPECT_EQ(words::ReadHint(c.texts[i]), c.hints[i]) << "box " << i;
    const auto& results = outcome.results.values;
    for (std::size_t i = 0; i < results.size(); ++i) {
        // Results must fill up in order, with no gap: result i has a value exactly when the row
        // gives a formula for it. Stopping here also keeps c.formulas[i] below from reading past
        // the end when a run gets further than the row expects.
        ASSERT_EQ(results[i].has_value(), i < c.formulas.size()) << "result " << i;
        if (results[i]) {
            // The progress keeps the values of a run that failed later, so the results reached
            // before the failure can still be explained.
            EXPECT_EQ(words::FormulaOf(static_cast<calc::Output>(i), outcome.progress),
                      c.formulas[i]);
        }
    }
    const std::optional<calc::ErrorKind> failure = outcome.results.failure;
    // An empty heading is the row's sign of a completed run, so a failure the row does not expect,
    // or an expected one that does not come, ends the test here.
    ASSERT_EQ(failure.has_value(), !c.heading.empty());
    if (failure) {
        EXPECT_EQ(words::ErrorHeading(*failure), c.heading);
        // Calling front() on an empty container is undefined, hence the ASSERT.
        ASSERT_FALSE(outcome.restsOn.empty());
        // The first entry of restsOn is the box the sentence sends the user to, so its order
        // matters. When ω rounds to 0 because p is 700, that is the pole pairs; when X is 0 as
        // well, the reactance comes first.
        EXPECT_EQ(
            words::FailureSentence(outcome.progress, words::CaptionOf(outcome.restsOn.front())),
            c.sentence);
    }
}

// Each of these starts a formula and stops where the values put into it begin, so a row adds only
// its own numbers. They must stay above the kExample strings built from them: within a source
// file, such constants are initialized in the order they are defined.
const std::string kSpeed = "ω = F × 6.28 ÷ p\n= ";
const std::string kTorque = "M = 3 × U² ÷ (2 × ω × X)\n= 3 × ";
const std::string kLoad = "Mc = P ÷ ω\n= ";
const std::string kExampleSpeed = kSpeed + "50 × 6.28 ÷ 1\n= 314 рад/с";
// 3 × 370² = 410700 and 2 × 314 × 4 = 2512; the quotient 163.495… is cut to 163.49… and rounds to
// 163. The speed above has no rounding phrase, as 50 × 6.28 ÷ 1 is exactly 314.
const std::string kExampleTorque =
    kTorque + "370² ÷ (2 × 314 × 4)\n= 410700 ÷ 2512 = 163.49…, после округления 163 Н·м";
const std::string kExampleLoad = kLoad + "1000 ÷ 314\n= 3.18…, после округления 3 Н·м";
// Goes between a computed value and the caption of a box, hence the blank at each end. The rows
// for an input out of range spell out their own sentence, which is worded differently.
const std::string kOutOfRange = " не помещается в диапазон от -32768 до 32767 — проверьте поле ";
const std::string kOverflow = "Переполнение.";
const std::string kByZero = "Деление на ноль.";

// Completed runs come first, then failures in the order the calculation meets them: inputs, ω, the
// doubled ω, the denominator, M and Mc. Inputs are checked before anything is computed: P = 40000
// leaves even ω without a value, though only Mc uses P. The doubled ω is checked before it is
// multiplied by X, so ω = 16385 with X = 0 is an overflow (32770), not a division by zero. A zero
// divisor gives the division heading if the dividend is not zero, and the overflow heading for 0 ÷
// 0, as when both U and X are 0.
INSTANTIATE_TEST_SUITE_P(
    Table, OutcomeWordsTest,
    testing::Values(
        RunCase{"example",
                {"50", "1", "370", "4", "1000"},
                {kExampleSpeed, kExampleTorque, kExampleLoad},
                "",
                ""},
        // 314 ÷ 4 = 78.5 rounds to the even 78; 410700 ÷ 624 = 658.173…; 1000 ÷ 78 = 12.820…
        RunCase{
            "speed_tie_to_even",
            {"50", "4", "370", "4", "1000"},
            {kSpeed + "50 × 6.28 ÷ 4\n= 78.5, после округления до чётного 78 рад/с",
             kTorque + "370² ÷ (2 × 78 × 4)\n= 410700 ÷ 624 = 658.17…, после округления 658 Н·м",
             kLoad + "1000 ÷ 78\n= 12.82…, после округления 13 Н·м"},
            "",
            ""},
        // The texts are read up to what cannot continue a number: 50, 1 and 0.
        RunCase{
            "texts_read_in_part",
            {"50 Гц", "1,5", "370", "4", ""},
            {kExampleSpeed, kExampleTorque, kLoad + "0 ÷ 314\n= 0 Н·м"},
            "",
            "",
            {"Прочитано число 50, «\u2068Гц\u2069» не прочитано.",
             "Прочитано число 1, «\u2068,5\u2069» не прочитано. Десятичный разделитель — точка.",
             "", "", "Пустое поле читается как 0."}},
        RunCase{"number_beyond_doubles",
                {"50", "1", "1e400", "4", "1000"},
                {},
                kOverflow,
                "Число в поле «Нпряжение на обмотке статора» по модулю больше 1.8e308, "
                "наибольшего числа, с которым ведётся расчёт."},
        RunCase{"input_out_of_range",
                {"50", "1", "370", "4", "40000"},
                {},
                kOverflow,
                "Значение в поле «Максимальная мощность двигаптеля» после округления равно 40000 "
                "и не помещается в диапазон от -32768 до 32767."},
        RunCase{"input_far_out_of_range",
                {"50", "1", "370", "4", "1e20"},
                {},
                kOverflow,
                "Значение в поле «Максимальная мощность двигаптеля» после округления равно 1e+20 "
                "и не помещается в диапазон от -32768 до 32767."},
        RunCase{"pole_pairs_round_to_zero",
                {"50", "0.4", "370", "4", "1000"},
                {},
                kByZero,
                "Угловая скорость ротора 50 × 6.28 ÷ 0 не определена: значение в поле «Число пар "
                "полюсов» 0.4 после округления равно 0."},
        RunCase{"nothing_by_no_pole_pairs",
                {"0", "0", "370", "4", "1000"},
                {},
                kOverflow,
                "Угловая скорость ротора 0 × 6.28 ÷ 0 не определена: значение в поле «Число пар "
                "полюсов» после округления равно 0, а 0 ÷ 0 считается переполнением."},
        // 32767 × 6.28 = 205776.76
        RunCase{"speed_out_of_range",
                {"32767", "1", "370", "4", "1000"},
                {},
                kOverflow,
                "Угловая скорость ротора 32767 × 6.28 ÷ 1 = 205776.76" + kOutOfRange +
                    "«Частота тока»."},
        // 2609 × 6.28 = 16384.52 rounds to 16385, which doubled is beyond 16 bits.
        RunCase{"doubled_speed_out_of_range",
                {"2609", "1", "370", "0", "1000"},
                {kSpeed + "2609 × 6.28 ÷ 1\n= 16384.52, после округления 16385 рад/с"},
                kOverflow,
                "Удвоенная угловая скорость ротора 2 × 16385 = 32770" + kOutOfRange +
                    "«Частота тока»."},
        RunCase{"denominator_out_of_range",
                {"50", "1", "370", "53", "1000"},
                {kExampleSpeed},
                kOverflow,
                "Знаменатель момента двигателя 2 × ω × X = 628 × 53 = 33284" + kOutOfRange +
                    "«Приведённое индуктивное сопротивление двигателя»."},
        RunCase{"no_reactance",
                {"50", "1", "370", "0", "1000"},
                {kExampleSpeed},
                kByZero,
                "Знаменатель момента двигателя 2 × ω × X = 2 × 314 × 0 равен нулю — проверьте "
                "поле «Приведённое индуктивное сопротивление двигателя»."},
        RunCase{"no_reactance_no_voltage",
                {"50", "1", "0", "0", "1000"},
                {kExampleSpeed},
                kOverflow,
                "Знаменатель момента двигателя 2 × ω × X = 2 × 314 × 0 равен нулю; числитель 3 × "
                "0² тоже равен нулю, а 0 ÷ 0 считается переполнением — проверьте поле "
                "«Приведённое индуктивное сопротивление двигателя»."},
        // A minus that is not '-' leaves no number: the frequency is 0, and so is ω.
        RunCase{
            "no_frequency",
            {"−50", "1", "370", "4", "1000"},
            {kSpeed + "0 × 6.28 ÷ 1\n= 0 рад/с"},
            kByZero,
            "Знаменатель момента двигателя 2 × ω × X = 2 × 0 × 4 равен нулю — проверьте поле "
            "«Частота тока».",
            {"Числа в начале поля нет, оно читается как 0: «\u2068−50\u2069» не прочитано. Минус "
             "набирается знаком «-».",
             "", "", "", ""}},
        // 314 ÷ 700 = 0.4485… rounds to 0.
        RunCase{"speed_rounds_to_zero",
                {"50", "700", "370", "4", "1000"},
                {kSpeed + "50 × 6.28 ÷ 700\n= 0.448…, после округления 0 рад/с"},
                kByZero,
                "Знаменатель момента двигателя 2 × ω × X = 2 × 0 × 4 равен нулю: угловая скорость "
                "ротора ω = 50 × 6.28 ÷ 700 = 0.448… после округления равна 0 — проверьте поле "
                "«Число пар полюсов»."},
        // 314 ÷ 32767 = 0.00958…; the reactance is named first, as it is 0 itself.
        RunCase{"no_speed_and_no_reactance",
                {"50", "32767", "370", "0", "1000"},
                {kSpeed + "50 × 6.28 ÷ 32767\n= 0.00958…, после округления 0 рад/с"},
                kByZero,
                "Знаменатель момента двигателя 2 × ω × X = 2 × 0 × 0 равен нулю: угловая скорость "
                "ротора ω = 50 × 6.28 ÷ 32767 = 0.00958… после округления равна 0 — проверьте "
                "поле «Приведённое индуктивное сопротивление двигателя»."},
        // 3 × 32767² = 3221028867, ÷ 2512 = 1282256.714…
        RunCase{"torque_out_of_range",
                {"50", "1", "32767", "4", "1000"},
                {kExampleSpeed},
                kOverflow,
                "Момент двигателя 3 × 32767² ÷ 2512 = 1282256.71…" + kOutOfRange +
                    "«Нпряжение на обмотке статора»."},
        // -6.28 ÷ 6 = -1.046… rounds to -1; 3 ÷ -2 = -1.5 to the even -2; -32768 ÷ -1 = 32768.
        RunCase{
            "load_torque_out_of_range",
            {"-1", "6", "1", "1", "-32768"},
            {kSpeed + "-1 × 6.28 ÷ 6\n= -1.04…, после округления -1 рад/с",
             kTorque + "1² ÷ (2 × -1 × 1)\n= 3 ÷ -2 = -1.5, после округления до чётного -2 Н·м"},
            kOverflow,
            "Момент статической нагрузки -32768 ÷ -1 = 32768" + kOutOfRange +
                "«Максимальная мощность двигаптеля»."}),
    [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

} // namespace
