/*
 * Tells the user what was read from a text that is not just a number. calc::NumberLength decides
 * whether a hint is due and how it is worded, and calc::NumberFromText gives the value shown.
 */
#include "input_hint.h"

#include "calc/conversions.h"
#include "calc/number_extent.h"

#include <charconv>

namespace cli {
namespace {

// Long texts are quoted by their first characters.
constexpr std::size_t kQuotedCharacters = 40;

std::string Quoted(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx. Cutting only where
        // the 41st character starts keeps the quoted ones whole.
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && ++characters > kQuotedCharacters)
            return "«" + std::string(text.substr(0, i)) + "…»";
    }
    return "«" + std::string(text) + "»";
}

std::string Shortest(double value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

} // namespace

bool IsWhollyNumber(std::string_view text) {
    const std::size_t length = calc::NumberLength(text);
    // An empty text has length 0, equal to its size, yet is no number. "7 " is not wholly one
    // either: its length is 1 and its size 2.
    return length != 0 && length == text.size();
}

std::optional<std::string> ReadAsHint(std::string_view text, std::string_view caption) {
    if (IsWhollyNumber(text))
        return std::nullopt;
    double value = 0.0;
    try {
        value = calc::NumberFromText(text);
    } catch (const calc::CalculationError&) {
        return std::nullopt;
    }
    // "abc" has no number and reads as 0; "50 Гц" has one, with more after it.
    const char* what = calc::NumberLength(text) == 0 ? " — не число" : " — не только число";
    return std::string(caption) + ": " + Quoted(text) + what + ", прочитано как " + Shortest(value);
}

} // namespace cli
