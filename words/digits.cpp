#include "words/digits.h"

#include "calc/number_from_text.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// The shortest digits of a value are the fewest significant ones that read back as it. The
// standard library gives them in scientific notation; this file writes them out in fixed and
// general notation, so that every platform lays them out alike. Where the standard library has no
// floating-point to_chars (emscripten's libc++), C's printf gives them: it is exact there (musl).
namespace words {
namespace {

#if defined(__cpp_lib_to_chars)

template <typename... Format> std::string ToChars(double value, Format... format) {
    std::array<char, 400> buffer{}; // the 309 digits of the largest double, and decimals
    return std::string(
        buffer.data(),
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...).ptr);
}

std::string ShortestScientific(double value) {
    return ToChars(value, std::chars_format::scientific);
}

#else

std::string Printed(const char* format, int precision, double value) {
    std::array<char, 400> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), format, precision, value);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// %e with the fewest digits after the first that read back as the value, 16 at most. Read back
// as a box reads them, with the calculation's own correctly rounded reader, so that the module
// carries no strtod and the long-double arithmetic that musl's needs.
std::string ShortestScientific(double value) {
    constexpr int kRoundTripDecimals = 16; // 17 significant digits always read back
    for (int decimals = 0; decimals < kRoundTripDecimals; ++decimals) {
        std::string text = Printed("%.*e", decimals, value);
        const calc::Checked<double> read = calc::TryNumberFromText(text);
        if (!read.failed && read.value == value)
            return text;
    }
    return Printed("%.*e", kRoundTripDecimals, value);
}

#endif

// A finite value's shortest digits, from ShortestScientific's "-1.25e+02".
struct ShortestDigits {
    std::string sign;   ///< "-" or ""
    std::string digits; ///< "125"
    int exponent;       ///< of the first digit's place: 2
};

ShortestDigits DigitsOf(const std::string& scientific, std::size_t e) {
    ShortestDigits parts{
        scientific.starts_with('-') ? "-" : "", {}, std::atoi(scientific.c_str() + e + 1)};
    for (const char c : std::string_view(scientific).substr(0, e))
        if (c >= '0' && c <= '9')
            parts.digits.push_back(c);
    return parts;
}

std::string WithoutExponent(const ShortestDigits& parts) {
    const auto& [sign, digits, exponent] = parts;
    if (exponent < 0)
        return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole)
        return sign + digits + std::string(whole - digits.size(), '0');
    return sign + digits.substr(0, whole) + "." + digits.substr(whole);
}

} // namespace

std::string ShortestFixed(double value) {
    const std::string scientific = ShortestScientific(value);
    const std::size_t e = scientific.find('e');
    if (e == std::string::npos) // inf, nan
        return scientific;
    return WithoutExponent(DigitsOf(scientific, e));
}

std::string ShortestGeneral(double value) {
    const std::string scientific = ShortestScientific(value);
    const std::size_t e = scientific.find('e');
    if (e == std::string::npos)
        return scientific;
    // %g with as many significant digits as the shortest: without an exponent from 10^-4 up to
    // where the digits reach the units.
    const ShortestDigits parts = DigitsOf(scientific, e);
    if (parts.exponent >= -4 && parts.exponent < static_cast<int>(parts.digits.size()))
        return WithoutExponent(parts);
    return scientific;
}

#if defined(__cpp_lib_to_chars)

std::string Fixed(double value, int decimals) {
    return ToChars(value, std::chars_format::fixed, decimals);
}

std::string General(double value, int significant) {
    return ToChars(value, std::chars_format::general, significant);
}

#else

std::string Fixed(double value, int decimals) {
    return Printed("%.*f", decimals, value);
}

std::string General(double value, int significant) {
    return Printed("%.*g", significant, value);
}

#endif

} // namespace words
