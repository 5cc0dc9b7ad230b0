/*
 * Turns the five texts into everything the form displays, holding no state between calls. The
 * texts are evaluated once, and the results, formulas and any failure come from that one outcome;
 * the hints are read from the texts separately. The edit order matters only to a failed run, where
 * it picks the box to correct.
 */
#include "form/press.h"

#include "calc/motor.h"
#include "words/captions.h"
#include "words/decimal.h"
#include "words/error_heading.h"
#include "words/failure_sentence.h"
#include "words/kept_together.h"
#include "words/read_hint.h"
#include "words/result_formula.h"
#include "words/results_announcement.h"

#include <cstddef>

namespace form {
namespace {

std::array<ResultShown, 3> ResultsOf(const calc::Outcome& outcome) {
    std::array<ResultShown, 3> results;
    for (std::size_t i = 0; i < results.size(); ++i) {
        // A failed run keeps the results reached before it: when the torque's denominator
        // overflows, the speed still has text and formula, and the later two stay empty.
        if (const auto result = outcome.results.values[i]) {
            results[i].text = words::Integer(*result);
            results[i].formula = words::KeptTogether(
                words::FormulaOf(static_cast<calc::Output>(i), outcome.progress));
        }
    }
    return results;
}

// Needs a failed outcome: failure is dereferenced unchecked.
FailureShown FailureOf(const calc::Outcome& outcome, const EditOrder& edits) {
    const calc::Input toCorrect = edits.BoxToCorrect(outcome.restsOn);
    return {
        words::ErrorHeading(*outcome.results.failure),
        words::KeptTogether(words::FailureSentence(outcome.progress, words::CaptionOf(toCorrect))),
        toCorrect};
}

} // namespace

Shown Press(const std::array<std::string_view, 5>& texts, const EditOrder& edits) {
    const calc::Outcome outcome = calc::Evaluate(texts);
    Shown shown;
    shown.results = ResultsOf(outcome);
    for (std::size_t i = 0; i < texts.size(); ++i)
        shown.hints[i] = words::ReadHint(texts[i]);
    // Leaves before the announcement, which dereferences all three results; the hints are already
    // filled, so a failed run shows them too.
    if (outcome.results.failure) {
        shown.failure = FailureOf(outcome, edits);
        return shown;
    }
    const auto& [rotorSpeed, motorTorque, loadTorque] = shown.results;
    shown.announcement =
        words::ResultsAnnouncement({*rotorSpeed.text, *motorTorque.text, *loadTorque.text});
    return shown;
}

} // namespace form
