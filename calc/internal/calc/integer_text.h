#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

namespace calc {

/// Room for the text of any 32-bit integer: "-2147483648".
inline constexpr std::size_t kIntegerTextSize = 11;

/// @brief Plain decimal digits, '-' before a negative value, nothing else: a result as the
/// boxes show it, and the products a failure tells of, which may lie beyond 16 bits.
std::string IntegerToText(std::int32_t value);

/// @brief IntegerToText written at `to`, which has room for kIntegerTextSize bytes; the end of
/// what it wrote. Inline, for a table of many rows, which writes it where it goes.
inline char* WriteInteger(std::int32_t value, char* to) {
    return std::to_chars(to, to + kIntegerTextSize, value).ptr;
}

} // namespace calc
