#pragma once

#include "calc/progress.h"
#include "calc/quantities.h"

#include <string>
#include <string_view>

namespace words {

/// The denominator of the motor's torque, M = 3 × U² ÷ (2 × ω × X).
inline constexpr std::string_view kTorqueDenominator = "2 × ω × X";

/// @brief A result's formula in the letters of the quantities: "ω = F × 6.28 ÷ p".
std::string Formula(calc::Output result);

/// @brief How a result was formed, a line each: its formula, the values the calculation put into
/// it, and the quotient with its rounding to a whole number and the result's unit (рад/с, Н·м).
std::string FormulaOf(calc::Output result, const calc::Progress& progress);

} // namespace words
