#pragma once

#include "calc/checked.h"

#include <cmath>
#include <cstdint>
#include <limits>

// Inline: a run of the calculation is little more than these, and a table runs many.
namespace calc {

/// @brief The exact 16-bit product; Overflow instead of wrapping.
inline Checked<std::int16_t> TryProduct(std::int16_t left, std::int16_t right) {
    const std::int32_t product = std::int32_t{left} * std::int32_t{right};
    if (product < std::numeric_limits<std::int16_t>::min() ||
        product > std::numeric_limits<std::int16_t>::max())
        return Failed<std::int16_t>(ErrorKind::Overflow);
    return Passed(static_cast<std::int16_t>(product));
}

/// @brief dividend / divisor; DivisionByZero for x / 0, Overflow for 0 / 0 or an infinite result.
///
/// The checks mirror the IEEE exception flags of the division: divide-by-zero, invalid
/// operation (reported as overflow) and overflow. Inexact and underflow results pass.
inline Checked<double> TryQuotient(double dividend, double divisor) {
    if (divisor == 0.0 && std::isfinite(dividend) && dividend != 0.0)
        return Failed<double>(ErrorKind::DivisionByZero);
    const bool invalid =
        (divisor == 0.0 && dividend == 0.0) || (std::isinf(dividend) && std::isinf(divisor));
    if (invalid)
        return Failed<double>(ErrorKind::Overflow);
    const double quotient = dividend / divisor;
    if (std::isinf(quotient) && std::isfinite(dividend))
        return Failed<double>(ErrorKind::Overflow);
    return Passed(quotient);
}

} // namespace calc
