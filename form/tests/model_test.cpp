// The form between presses: what each edit and each press shows, from the example the form opens
// with. The results follow from ω = F × 6.28 ÷ p, M = 3 × U² ÷ (2 × ω × X) and Mc = P ÷ ω, each
// rounded to a 16-bit integer.
#include "form/model.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace {

using enum calc::Input;
using enum calc::Output;

// What the user does: a text typed into an input, a text the browser restores into one, a
// result's box typed over, a press.
struct Typed {
    calc::Input input;
    std::string text;
};
// Takes the TakeText path: the text and its hint change, the edit order does not.
struct Restored {
    calc::Input input;
    std::string text;
};
struct Overtyped {
    calc::Output output;
};
struct Pressed {};
using Step = std::variant<Typed, Restored, Overtyped, Pressed>;

// One scenario: the steps run in order on a fresh model, and the other members describe what it
// shows after the last of them.
struct ModelCase {
    const char* name;
    std::vector<Step> steps;
    std::array<std::optional<std::string>, 3> results; // nothing: the box is empty
    std::array<bool, 3> formulas;                      // whether each result has its formula
    std::array<std::string, 5> hints;
    // The default lets a case that ends without a failure leave this member out.
    std::optional<calc::Input> toCorrect{}; // nothing: no message
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of the bytes of the struct.
void PrintTo(const ModelCase& c, std::ostream* out) {
    *out << c.name;
}

const std::string kEmpty = "Пустое поле читается как 0.";
const std::array<std::optional<std::string>, 3> kNoResults{};
// From F = 50, p = 1, U = 370, X = 4, P = 1000: 50 × 6.28 ÷ 1 = 314; 3 × 370² ÷ (2 × 314 × 4) =
// 410700 ÷ 2512 = 163.5 less a little, so 163; 1000 ÷ 314 = 3.18, so 3.
const std::array<std::optional<std::string>, 3> kExample{"314", "163", "3"};
constexpr std::array kAllFormulas{true, true, true};
constexpr std::array kNoFormulas{false, false, false};

class ModelTest : public testing::TestWithParam<ModelCase> {};

// Apart from the hint an edit returns, only the final state is compared, so a case that needs an
// intermediate state checked has to end there.
TEST_P(ModelTest, ShowsWhatEachEditAndPressLeaves) {
    const ModelCase& c = GetParam();
    form::Model model;
    for (const Step& step : c.steps) {
        if (const auto* typed = std::get_if<Typed>(&step)) {
            const std::string& hint = model.EditInput(typed->input, typed->text);
            // The window or page may display either the returned hint or the one in Showing(), so
            // the two must agree straight after the edit, before any press.
            EXPECT_EQ(hint, model.Showing().hints[static_cast<std::size_t>(typed->input)]);
        } else if (const auto* restored = std::get_if<Restored>(&step)) {
            model.TakeText(restored->input, restored->text);
        } else if (const auto* overtyped = std::get_if<Overtyped>(&step)) {
            model.EditResult(overtyped->output);
        } else {
            // Pressed is the one alternative left; a new kind of step would land here as a press
            // unless it gets its own branch above.
            model.Press();
        }
    }
    const form::Shown& shown = model.Showing();
    for (std::size_t i = 0; i < c.results.size(); ++i) {
        EXPECT_EQ(shown.results[i].text, c.results[i]) << "result " << i;
        // Only the presence of a formula is checked here, not its wording.
        EXPECT_EQ(!shown.results[i].formula.empty(), c.formulas[i]) << "formula " << i;
    }
    EXPECT_EQ(shown.hints, c.hints);
    // Presence is compared first, because the guard below skips the box when either side has none
    // and would otherwise let a missing or unexpected failure pass.
    EXPECT_EQ(shown.failure.has_value(), c.toCorrect.has_value());
    if (shown.failure && c.toCorrect) {
        EXPECT_EQ(shown.failure->toCorrect, *c.toCorrect);
    }
    // The third result is present only after a completed run, so it stands for one: the
    // announcement must be there exactly then, and overtyping a result or editing an input
    // afterwards does not remove it.
    EXPECT_EQ(shown.announcement.empty(), !c.results[2].has_value());
}

// With F = 60 the speed is 376.8, so 377, and the torque 410700 ÷ (2 × 377 × 4) = 136.2, so 136;
// the empty P reads as 0 and gives 0. That 0 stays after P is mended, since an edit alone
// recalculates nothing. In the two overflow cases F receives the text it already had: typed, it
// still counts as the latest change and F is to be corrected; restored, it does not, and X is.
INSTANTIATE_TEST_SUITE_P(
    Steps, ModelTest,
    testing::Values(
        ModelCase{"opens_with_the_example_read_and_no_results", {}, kNoResults, kNoFormulas, {}},
        ModelCase{"a_press_calculates_the_example", {Pressed{}}, kExample, kAllFormulas, {}},
        ModelCase{"an_edit_tells_its_hint_at_once",
                  {Typed{MaxPower, ""}},
                  kNoResults,
                  kNoFormulas,
                  {"", "", "", "", kEmpty}},
        ModelCase{"a_press_reads_the_texts_as_edited",
                  {Typed{Frequency, "60"}, Typed{MaxPower, ""}, Pressed{}},
                  {"377", "136", "0"},
                  kAllFormulas,
                  {"", "", "", "", kEmpty}},
        ModelCase{"a_hint_goes_with_the_edit_that_mends_it",
                  {Typed{MaxPower, ""}, Pressed{}, Typed{MaxPower, "1000"}},
                  {"314", "163", "0"},
                  kAllFormulas,
                  {}},
        ModelCase{"a_result_typed_over_loses_its_formula_alone",
                  {Pressed{}, Overtyped{MotorTorque}},
                  kExample,
                  {true, false, true},
                  {}},
        ModelCase{"the_next_press_gives_the_formula_back",
                  {Pressed{}, Overtyped{RotorSpeed}, Pressed{}},
                  kExample,
                  kAllFormulas,
                  {}},
        // 2 × 314 × 53 = 33284 overflows the denominator, which rests on F, p and X.
        ModelCase{"the_box_to_correct_is_the_one_edited_last",
                  {Typed{Reactance, "53"}, Typed{Frequency, "50"}, Pressed{}},
                  {"314", std::nullopt, std::nullopt},
                  {true, false, false},
                  {},
                  Frequency},
        ModelCase{"a_restored_text_is_read_but_is_no_edit",
                  {Typed{Reactance, "53"}, Restored{Frequency, "50"}, Pressed{}},
                  {"314", std::nullopt, std::nullopt},
                  {true, false, false},
                  {},
                  Reactance},
        ModelCase{"a_failure_empties_the_results_of_an_earlier_press",
                  {Pressed{}, Typed{PolePairs, "0"}, Pressed{}},
                  kNoResults,
                  kNoFormulas,
                  {},
                  PolePairs}),
    [](const testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

} // namespace
