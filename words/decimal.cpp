#include "words/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace words {

std::string Integer(std::int32_t value) {
    return std::to_string(value);
}

std::string Decimal(double value) {
    std::array<char, 400> buffer{}; // the 309 digits of the largest double, and some decimals
    if (!(std::abs(value) < 1e15))  // digits no one would read; the boxes take exponents too
        return std::string(buffer.data(),
                           std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr);
    const auto shortest = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                        std::chars_format::fixed);
    const std::string_view exact(buffer.data(), shortest.ptr);
    const std::size_t point = exact.find('.');
    const int magnitude =
        value == 0.0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value))));
    const auto decimals = static_cast<std::size_t>(std::clamp(2 - magnitude, 2, 17));
    if (point == std::string_view::npos || exact.size() - point - 1 <= decimals)
        return std::string(exact);
    // Cut, not rounded: the digits shown are the value's own, and "…" says that more follow,
    // so 163.4952 shows as 163.49…, never as a 163.5 that would seem to round to 164.
    const auto precise = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::fixed, 60);
    return std::string(buffer.data(), std::min(buffer.data() + point + 1 + decimals, precise.ptr)) +
           "…";
}

} // namespace words
