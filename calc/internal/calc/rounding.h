#pragma once

#include "calc/checked.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace calc {

/// The range of every rounded value, inputs and results alike: 16-bit integers.
inline constexpr std::int16_t kLowestInteger = std::numeric_limits<std::int16_t>::min();
inline constexpr std::int16_t kHighestInteger = std::numeric_limits<std::int16_t>::max();

/// @brief Rounds to the nearest integer, ties to even; Overflow outside kLowestInteger to
/// kHighestInteger. Inline, as the checked arithmetic: a run takes eight.
inline Checked<std::int16_t> TryRound(double value) {
    // rint rounds in the current mode, which this program never changes from the default:
    // to nearest, ties to even.
    const double rounded = std::rint(value);
    constexpr double lowest = kLowestInteger;
    constexpr double highest = kHighestInteger;
    if (!(rounded >= lowest && rounded <= highest)) // NaN fails both comparisons
        return Failed<std::int16_t>(ErrorKind::Overflow);
    return Passed(static_cast<std::int16_t>(rounded));
}

} // namespace calc
