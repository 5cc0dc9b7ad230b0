#include "words/decimal.h"

#include "calc/integer_text.h"
#include "words/digits.h"

#include <algorithm>
#include <cmath>

namespace words {

std::string Integer(std::int32_t value) {
    return calc::IntegerToText(value);
}

std::string Decimal(double value) {
    if (!(std::abs(value) < 1e15)) // digits no one would read; the boxes take exponents too
        return ShortestGeneral(value);
    const std::string exact = ShortestFixed(value);
    const std::size_t point = exact.find('.');
    const int magnitude =
        value == 0.0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value))));
    const auto decimals = static_cast<std::size_t>(std::clamp(2 - magnitude, 2, 17));
    if (point == std::string::npos || exact.size() - point - 1 <= decimals)
        return exact;
    // Cut, not rounded: the digits shown are the value's own, and "…" says that more follow,
    // so 163.4952 shows as 163.49…, never as a 163.5 that would seem to round to 164.
    return Fixed(value, 60).substr(0, point + 1 + decimals) + "…";
}

} // namespace words
