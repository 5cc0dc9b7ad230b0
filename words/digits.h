#pragma once

#include <string>

namespace words {

/// @brief The shortest digits that read back as the value, in fixed notation: "205776.76".
std::string ShortestFixed(double value);

/// @brief The shortest digits that read back as the value, with an exponent where C's %g would
/// write one: "1e+300".
std::string ShortestGeneral(double value);

/// @brief The value's exact digits to that many decimals, rounded to nearest.
std::string Fixed(double value, int decimals);

/// @brief The value to that many significant digits, as C's %g writes it: "40000", "1e+20".
std::string General(double value, int significant);

} // namespace words
