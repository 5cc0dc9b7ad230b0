#pragma once

#include "calc/calculation_error.h"
#include "calc/progress.h"
#include "calc/quantities.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

using ResultSink = std::function<void(Output, const std::string&)>;

/// Why a run stopped.
struct Failure {
    ErrorKind kind;
    /// The parameters whose values the failed check rests on, the one it rests on most directly
    /// first: those a user may correct to get past it.
    std::vector<Input> restsOn;
};

/// What one run gave: the values it formed as far as it got, and why it stopped if it did.
struct Outcome {
    Progress progress;
    std::optional<Failure> failure; ///< nothing when the run completed
};

/// @brief Works out the rotor's angular speed, the motor's torque and the static load torque,
/// and tells how the run went.
///
/// inputs are the texts of the supply frequency, pole pairs, stator voltage, referred inductive
/// reactance and maximum power. Each result goes to the sink as soon as it is known, in the
/// order rotor speed, motor torque, load torque; a failed check stops the run after the results
/// before it.
[[nodiscard]] Outcome Evaluate(const std::array<std::string_view, 5>& inputs,
                               const ResultSink& sink);

/// @brief As Evaluate, for callers that take a failure as an exception: a failed check raises
/// CalculationError after the results before it.
void Calculate(const std::array<std::string_view, 5>& inputs, const ResultSink& sink);

} // namespace calc
