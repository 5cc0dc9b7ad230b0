#pragma once

#include <cstdint>

namespace calc {

/// @brief The exact 16-bit product; Overflow instead of wrapping.
std::int16_t CheckedProduct(std::int16_t left, std::int16_t right);

/// @brief dividend / divisor; DivisionByZero for x / 0, Overflow for 0 / 0 or an infinite result.
double CheckedQuotient(double dividend, double divisor);

} // namespace calc
