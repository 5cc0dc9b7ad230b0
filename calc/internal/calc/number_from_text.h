#pragma once

#include "calc/checked.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>

namespace calc {

/// The largest magnitude the calculation works with, that of a double: a number read beyond it
/// raises Overflow.
inline constexpr double kLargestNumber = std::numeric_limits<double>::max();

/// @brief The value of the decimal number with which a box's text begins; 0 when there is none.
///
/// Grammar: blanks, sign ('+' or '-'), digits with at most one '.', then an optional exponent
/// ('E' or 'e', sign, digits). Blanks are space, tab, LF, CR, U+00A0 and U+202F; they are skipped
/// before the number and anywhere inside it, so "1 000" is 1000. Only ASCII digits, no radix
/// prefixes, no "inf" or "nan". Reading stops at the first character that cannot continue the
/// number. A magnitude beyond the double range raises Overflow; one too small reads as 0 or as
/// the nearest subnormal.
double NumberFromText(std::string_view utf8);

/// @brief NumberFromText by the whole grammar, its Overflow told rather than raised.
Checked<double> TryNumberFromTextInFull(std::string_view utf8);

/// @brief NumberFromText, its Overflow told rather than raised.
///
/// Inline for the text most boxes and rows hold, a few digits alone: read in one pass, as
/// from_chars takes digits and nothing else, and tells where it stopped.
inline Checked<double> TryNumberFromText(std::string_view utf8) {
    // Up to 15 digits make an integer below 2^53, which a double holds exactly: read as an
    // integer, it converts with no rounding at all, at a fraction of the cost of a decimal.
    constexpr std::size_t kExactIntegerDigits = 15;
    if (!utf8.empty() && utf8.size() <= kExactIntegerDigits) {
        std::uint64_t value = 0;
        const char* const end = utf8.data() + utf8.size();
        const auto [stop, error] = std::from_chars(utf8.data(), end, value);
        // Below 2^53: as a signed integer, which converts in one instruction, the same double.
        if (error == std::errc{} && stop == end)
            return Passed(static_cast<double>(static_cast<std::int64_t>(value)));
    }
    return TryNumberFromTextInFull(utf8);
}

/// @brief How many bytes of a box's text its number takes: from the start of the text through
/// the number's last character, the blanks before it included; 0 when the text does not begin
/// with a number (NumberFromText then reads 0).
///
/// The number is the one NumberFromText reads, by the same grammar, so a text is wholly one
/// number when this is its whole length. Blanks after the number are not part of it.
std::size_t NumberLength(std::string_view utf8);

} // namespace calc
