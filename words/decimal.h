#pragma once

#include <cstdint>
#include <string>

namespace words {

/// @brief A whole number as the boxes show it: as the calculation writes its results.
std::string Integer(std::int32_t value);

/// @brief A double with '.' as the boxes read it: all its digits when there are few, else its
/// first two decimals (three significant digits below 1) followed by "…".
std::string Decimal(double value);

} // namespace words
