#pragma once

#include <cstddef>
#include <string_view>

namespace calc {

/// @brief Bytes of the blank with which @p utf8 begins: space, tab, LF, CR, U+00A0 (no-break
/// space) or U+202F (narrow no-break space), in UTF-8; 0 when it begins with anything else.
///
/// These are what NumberFromText skips before and inside a number: what a paste from a word
/// processor or a web page brings between or after digits.
constexpr std::size_t BlankLength(std::string_view utf8) {
    if (utf8.empty())
        return 0;
    const auto c = static_cast<unsigned char>(utf8[0]);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
        return 1;
    if (c == 0xC2 && utf8.size() >= 2 && static_cast<unsigned char>(utf8[1]) == 0xA0)
        return 2;
    if (c == 0xE2 && utf8.size() >= 3 && static_cast<unsigned char>(utf8[1]) == 0x80 &&
        static_cast<unsigned char>(utf8[2]) == 0xAF)
        return 3;
    return 0;
}

} // namespace calc
