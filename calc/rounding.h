#pragma once

#include <cstdint>
#include <limits>

namespace calc {

/// The range of every rounded value, inputs and results alike: 16-bit integers.
inline constexpr std::int16_t kLowestInteger = std::numeric_limits<std::int16_t>::min();
inline constexpr std::int16_t kHighestInteger = std::numeric_limits<std::int16_t>::max();

/// @brief Rounds to the nearest integer, ties to even; Overflow outside kLowestInteger to
/// kHighestInteger.
std::int16_t RoundToInteger(double value);

} // namespace calc
