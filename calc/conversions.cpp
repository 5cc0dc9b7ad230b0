#include "calc/conversions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace calc {

std::int16_t RoundToInteger(double value) {
    // rint rounds in the current mode, which this program never changes from the default:
    // to nearest, ties to even.
    const double rounded = std::rint(value);
    constexpr double lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    if (!(rounded >= lowest && rounded <= highest)) // NaN fails both comparisons
        throw CalculationError(ErrorKind::Overflow);
    return static_cast<std::int16_t>(rounded);
}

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

std::string IntegerToText(std::int16_t value) {
    char buffer[8]; // "-32768" at most
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace calc
