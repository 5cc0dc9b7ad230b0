#pragma once

#include <cstdint>
#include <string>

namespace calc {

/// @brief Plain decimal digits, '-' before a negative value, nothing else: a result as the
/// boxes show it, and the products a failure tells of, which may lie beyond 16 bits.
std::string IntegerToText(std::int32_t value);

} // namespace calc
