#pragma once

#include "calc/calculation_error.h"
#include "calc/progress.h"
#include "calc/quantities.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

/// The factor of the supply frequency in the rotor speed, ω = F × 6.28 ÷ p: 6.28 as written,
/// not 2 pi.
inline constexpr double kFrequencyFactor = 6.28;

using ResultSink = std::function<void(Output, const std::string&)>;

/// What one run reached: the results and why it stopped if it did, all that a caller that does
/// not explain the run needs.
struct Results {
    /// ω, M and Mc in the order of Output; a run that failed has only those before its failed
    /// check.
    std::array<std::optional<std::int16_t>, 3> values;
    std::optional<ErrorKind> failure; ///< nothing when the run completed

    friend bool operator==(const Results&, const Results&) = default;
};

/// What one run reached, with what explains it: the values it formed as far as it got and, when
/// a check failed, what that check rests on.
struct Outcome {
    Results results;
    Progress progress{};
    /// The parameters whose values the failed check rests on, the one it rests on most directly
    /// first: those a user may correct to get past it. Empty when the run completed.
    std::vector<Input> restsOn;
};

/// @brief Works out the rotor's angular speed, the motor's torque and the static load torque,
/// and tells how the run went: for a caller that explains a failed run to its user, as the form
/// and the command line's single motor do.
///
/// texts are those of the supply frequency, pole pairs, stator voltage, referred inductive
/// reactance and maximum power. A failed check stops the run after the results before it.
[[nodiscard]] Outcome Evaluate(const std::array<std::string_view, 5>& texts);

/// @brief The same run as Evaluate, at the cost of its arithmetic alone: for a table of many
/// rows, which are never explained.
[[nodiscard]] Results EvaluateResults(const std::array<std::string_view, 5>& texts);

/// @brief EvaluateResults from the inputs already read and rounded: for a table that reads its
/// rows' short whole numbers itself, digits alone within 16 bits, which are their own rounding.
/// The same checks and results from there on.
[[nodiscard]] Results EvaluateRounded(const std::array<std::int16_t, 5>& inputs);

/// @brief As Evaluate, for a program that takes the calculation in and wants each result as text
/// and a failure as an exception: the results reached go to the sink in the order rotor speed,
/// motor torque, load torque, then a failed check raises CalculationError.
void Calculate(const std::array<std::string_view, 5>& texts, const ResultSink& sink);

} // namespace calc
