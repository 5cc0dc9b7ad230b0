#pragma once

#include "calc/progress.h"
#include "calc/quantities.h"

#include <string>

namespace words {

/// @brief How a result was formed, a line each: its formula, the values the calculation put into
/// it, and the quotient with its rounding to a whole number and the result's unit (рад/с, Н·м).
std::string FormulaOf(calc::Output result, const calc::Progress& progress);

} // namespace words
