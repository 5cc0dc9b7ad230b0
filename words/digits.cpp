#include "words/digits.h"

#include "calc/number_from_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// Where the standard library has no floating-point to_chars (emscripten's libc++), C's printf
// gives the same digits: it is exact there (musl), and the shortest digits are the fewest
// significant ones that read back as the value.
namespace words {
namespace {

#if defined(__cpp_lib_to_chars)

template <typename... Format> std::string ToChars(double value, Format... format) {
    std::array<char, 400> buffer{}; // the 309 digits of the largest double, and decimals
    return std::string(
        buffer.data(),
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...).ptr);
}

#else

std::string Printed(const char* format, int precision, double value) {
    std::array<char, 400> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), format, precision, value);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// The fewest significant digits that read back as the value, in the printf format given, whose
// precision counts them from `fewest` (%e counts those after the first, %g all of them). Read
// back as a box reads them, with the calculation's own correctly rounded reader, so that the
// module carries no strtod and the long-double arithmetic that musl's needs.
std::string Shortest(const char* format, int fewest, double value) {
    for (int precision = fewest; precision < fewest + 16; ++precision) {
        std::string text = Printed(format, precision, value);
        const calc::Checked<double> read = calc::TryNumberFromText(text);
        if (!read.failed && read.value == value)
            return text;
    }
    return Printed(format, fewest + 16, value);
}

#endif

} // namespace

#if defined(__cpp_lib_to_chars)

std::string ShortestFixed(double value) {
    return ToChars(value, std::chars_format::fixed);
}

std::string ShortestGeneral(double value) {
    return ToChars(value);
}

std::string Fixed(double value, int decimals) {
    return ToChars(value, std::chars_format::fixed, decimals);
}

std::string General(double value, int significant) {
    return ToChars(value, std::chars_format::general, significant);
}

#else

std::string ShortestFixed(double value) {
    // The shortest significant digits, then written out without an exponent.
    const std::string scientific = Shortest("%.*e", 0, value);
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    std::string digits;
    for (const char c : std::string_view(scientific).substr(0, e))
        if (c >= '0' && c <= '9')
            digits.push_back(c);
    const std::string sign = std::signbit(value) ? "-" : "";
    if (exponent < 0)
        return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole)
        return sign + digits + std::string(whole - digits.size(), '0');
    return sign + digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string ShortestGeneral(double value) {
    return Shortest("%.*g", 1, value);
}

std::string Fixed(double value, int decimals) {
    return Printed("%.*f", decimals, value);
}

std::string General(double value, int significant) {
    return Printed("%.*g", significant, value);
}

#endif

} // namespace words
