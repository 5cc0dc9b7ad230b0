#pragma once

#include "calc/rounding.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace calc {

/// What ReadShortWholeNumber read.
struct ShortWholeNumber {
    const char* end; ///< the first byte after the digits
    bool read;       ///< the digits are a number within 16 bits: value is it
    std::int16_t value;
};

/// @brief The digits at first, read as a 16-bit integer: the text most boxes and rows hold. A
/// number of digits alone that fits 16 bits is exact as a double and is its own rounding, so it
/// is the very input that reading and rounding its text give, at a fraction of their cost.
/// Inline: a table reads five a row.
inline ShortWholeNumber ReadShortWholeNumber(const char* first, const char* last) {
    std::uint16_t value = 0;
    const auto [stop, error] = std::from_chars(first, last, value);
    return {stop, error == std::errc{} && value <= kHighestInteger,
            static_cast<std::int16_t>(value)};
}

} // namespace calc
