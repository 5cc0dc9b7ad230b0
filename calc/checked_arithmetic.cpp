#include "calc/checked_arithmetic.h"

#include "calc/calculation_error.h"

#include <cmath>
#include <limits>

namespace calc {

std::int16_t CheckedProduct(std::int16_t left, std::int16_t right) {
    const std::int32_t product = std::int32_t{left} * std::int32_t{right};
    if (product < std::numeric_limits<std::int16_t>::min() ||
        product > std::numeric_limits<std::int16_t>::max())
        throw CalculationError(ErrorKind::Overflow);
    return static_cast<std::int16_t>(product);
}

// The checks mirror the IEEE exception flags of the division: divide-by-zero, invalid
// operation (reported as overflow) and overflow. Inexact and underflow results pass.
double CheckedQuotient(double dividend, double divisor) {
    if (divisor == 0.0 && std::isfinite(dividend) && dividend != 0.0)
        throw CalculationError(ErrorKind::DivisionByZero);
    const bool invalid =
        (divisor == 0.0 && dividend == 0.0) || (std::isinf(dividend) && std::isinf(divisor));
    if (invalid)
        throw CalculationError(ErrorKind::Overflow);
    const double quotient = dividend / divisor;
    if (std::isinf(quotient) && std::isfinite(dividend))
        throw CalculationError(ErrorKind::Overflow);
    return quotient;
}

} // namespace calc
