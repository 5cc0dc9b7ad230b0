// Arbitrary bytes into NumberFromText, Evaluate and Calculate. Beyond "no crash, no undefined
// behaviour" it checks that a text reads as strtod reads the same text with its blanks taken out,
// that Evaluate reaches its results in order, that EvaluateResults reaches the same, and so does
// EvaluateRounded when every text is a short whole number (ReadShortWholeNumber, the table's own
// reading), that Calculate writes them as plain 16-bit integers, and that a failed run names the
// parameters its failed check rests on, each one of the five, once, and a completed run none.
#include "calc/integer_text.h"
#include "calc/motor.h"
#include "calc/number_from_text.h"
#include "calc/short_whole_number.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "invariant broken: %s (input of %zu bytes)\n", what, text.size());
    std::abort();
}

// One pass from left to right, as the number is read: taking a blank out never joins the
// bytes around it into another blank.
std::string RemoveBlanks(std::string_view text) {
    static constexpr std::array<std::string_view, 6> blanks{" ",  "\t",     "\n",
                                                            "\r", "\u00A0", "\u202F"};
    std::string kept;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t skip = 0;
        for (const std::string_view blank : blanks)
            if (text.substr(i).starts_with(blank))
                skip = blank.size();
        if (skip == 0)
            kept.push_back(text[i++]);
        else
            i += skip;
    }
    return kept;
}

// What strtod makes of the text, less what strtod reads and NumberFromText does not: leading
// \v or \f, "inf", "nan" and hexadecimal numbers. Empty: the number is beyond the double range.
std::optional<double> Expected(std::string_view text) {
    const std::string compact = RemoveBlanks(text);
    const char* p = compact.c_str(); // a NUL ends the number, as it does for strtod
    const bool negative = *p == '-';
    const char* unsigned_part = p + (*p == '-' || *p == '+');
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (!isDigit(unsigned_part[0]) && !(unsigned_part[0] == '.' && isDigit(unsigned_part[1])))
        return 0.0;
    if (unsigned_part[0] == '0' && (unsigned_part[1] == 'x' || unsigned_part[1] == 'X'))
        return negative ? -0.0 : 0.0;
    errno = 0;
    const double value = std::strtod(p, nullptr);
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

void CheckNumberFromText(std::string_view text) {
    const std::optional<double> expected = Expected(text);
    std::optional<double> got;
    try {
        got = calc::NumberFromText(text);
    } catch (const calc::CalculationError& e) {
        if (e.kind() != calc::ErrorKind::Overflow)
            Fail("NumberFromText raised DivisionByZero", text);
    }
    if (got.has_value() != expected.has_value())
        Fail("Overflow where strtod disagrees", text);
    if (got && std::bit_cast<std::uint64_t>(*got) != std::bit_cast<std::uint64_t>(*expected))
        Fail("value differs from strtod", text);
}

bool IsPlainInteger(const std::string& text) {
    std::int16_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() &&
           text == calc::IntegerToText(value);
}

// The texts read as a table reads a row of short whole numbers, each whole; nothing when one is
// not.
std::optional<std::array<std::int16_t, 5>>
ShortWholeNumbers(const std::array<std::string_view, 5>& texts) {
    std::array<std::int16_t, 5> inputs{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const char* const end = texts[i].data() + texts[i].size();
        const calc::ShortWholeNumber number = calc::ReadShortWholeNumber(texts[i].data(), end);
        if (!number.read || number.end != end)
            return std::nullopt;
        inputs[i] = number.value;
    }
    return inputs;
}

// The bytes split at 0x1F, the unit separator, into the texts of the five input boxes.
void CheckCalculate(std::string_view bytes) {
    std::string_view data = bytes;
    std::array<std::string_view, 5> texts{};
    for (std::size_t box = 0; box < texts.size() && !data.empty(); ++box) {
        const std::size_t cut = data.find('\x1F');
        texts[box] = data.substr(0, cut);
        data = cut == std::string_view::npos ? std::string_view() : data.substr(cut + 1);
    }
    const calc::Outcome outcome = calc::Evaluate(texts);
    const auto& results = outcome.results.values;
    const std::optional<calc::ErrorKind> failure = outcome.results.failure;
    std::size_t reached = 0;
    while (reached < results.size() && results[reached])
        ++reached;
    for (std::size_t i = reached; i < results.size(); ++i)
        if (results[i])
            Fail("a result after one not reached", bytes);
    if (failure ? reached > 2 : reached != 3)
        Fail("wrong number of results for the outcome", bytes);
    if (calc::EvaluateResults(texts) != outcome.results)
        Fail("EvaluateResults and Evaluate reached different results", bytes);
    if (const auto inputs = ShortWholeNumbers(texts);
        inputs && calc::EvaluateRounded(*inputs) != outcome.results)
        Fail("EvaluateRounded and Evaluate reached different results", bytes);
    std::size_t writes = 0;
    bool thrown = false;
    try {
        calc::Calculate(texts, [&](calc::Output quantity, const std::string& text) {
            if (static_cast<std::size_t>(quantity) != writes)
                Fail("result written out of order", text);
            if (!IsPlainInteger(text))
                Fail("result is not a plain 16-bit integer", text);
            if (!results[writes] || text != calc::IntegerToText(*results[writes]))
                Fail("Calculate wrote another result than Evaluate gave", text);
            ++writes;
        });
    } catch (const calc::CalculationError& error) {
        thrown = true;
        if (error.kind() != failure)
            Fail("Calculate raised another error than Evaluate gave", bytes);
    }
    if (writes != reached || thrown != failure.has_value())
        Fail("Calculate and Evaluate reached different results", bytes);
    const std::vector<calc::Input>& restsOn = outcome.restsOn;
    if (!failure) {
        if (!restsOn.empty())
            Fail("a completed run names parameters to correct", bytes);
        return;
    }
    if (restsOn.empty())
        Fail("a failed run names no parameter to correct", bytes);
    for (std::size_t i = 0; i < restsOn.size(); ++i) {
        if (!(restsOn[i] >= calc::Input::Frequency && restsOn[i] <= calc::Input::MaxPower))
            Fail("a failed run names something that is not a parameter", bytes);
        if (std::count(restsOn.begin(), restsOn.end(), restsOn[i]) != 1)
            Fail("a failed run names a parameter twice", bytes);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckNumberFromText(bytes);
    CheckCalculate(bytes);
    return 0;
}
