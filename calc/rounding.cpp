#include "calc/rounding.h"

#include "calc/calculation_error.h"

#include <cmath>

namespace calc {

std::int16_t RoundToInteger(double value) {
    // rint rounds in the current mode, which this program never changes from the default:
    // to nearest, ties to even.
    const double rounded = std::rint(value);
    constexpr double lowest = kLowestInteger;
    constexpr double highest = kHighestInteger;
    if (!(rounded >= lowest && rounded <= highest)) // NaN fails both comparisons
        throw CalculationError(ErrorKind::Overflow);
    return static_cast<std::int16_t>(rounded);
}

} // namespace calc
