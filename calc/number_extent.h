#pragma once

#include <cstddef>
#include <string_view>

namespace calc {

/// @brief How many bytes of a box's text its number takes: from the start of the text through
/// the number's last character, the blanks before it included; 0 when the text does not begin
/// with a number (NumberFromText then reads 0).
///
/// The number is the one NumberFromText reads, by the same grammar, so a text is wholly one
/// number when this is its whole length. Blanks after the number are not part of it.
std::size_t NumberLength(std::string_view utf8);

} // namespace calc
