#pragma once

#include "calc/progress.h"
#include "calc/quantities.h"

#include <QString>

/// @brief How a result was formed: its formula, the values the calculation put into it and its
/// rounding to a whole number.
QString FormulaOf(calc::Output result, const calc::Progress& progress);
