#pragma once

#include "calc/progress.h"
#include "calc/quantities.h"

#include <QString>

/// @brief How a result was formed, a line each: its formula, the values the calculation put into
/// it, and the quotient with its rounding to a whole number.
QString FormulaOf(calc::Output result, const calc::Progress& progress);
