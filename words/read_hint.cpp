#include "words/read_hint.h"

#include "calc/blank.h"
#include "calc/number_from_text.h"
#include "words/decimal.h"
#include "words/isolated.h"

namespace words {
namespace {

// Enough of what was left unread to recognise it, in characters.
constexpr std::size_t kShownRest = 24;

// Bytes of the blank with which the text ends; 0 when it ends with anything else.
std::size_t TrailingBlankLength(std::string_view text) {
    for (const std::size_t length : {1, 2, 3})
        if (text.size() >= length && calc::BlankLength(text.substr(text.size() - length)) == length)
            return length;
    return 0;
}

// Without the blanks around it, as the calculation skips them.
std::string_view Trimmed(std::string_view text) {
    while (const std::size_t length = calc::BlankLength(text))
        text.remove_prefix(length);
    while (const std::size_t length = TrailingBlankLength(text))
        text.remove_suffix(length);
    return text;
}

// The user's text set apart from the sentence around it, cut after kShownRest characters.
std::string Quoted(std::string_view rest) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(rest[i]) & 0xC0) != 0x80;
        if (startsCharacter && ++characters > kShownRest)
            return "«" + Isolated(rest.substr(0, i)) + "…»";
    }
    return "«" + Isolated(rest) + "»";
}

// Why a text a user meant as a number was not read as one: the marks the boxes do not take.
std::string_view Advice(std::string_view rest) {
    if (rest.starts_with(','))
        return " Десятичный разделитель — точка.";
    if (rest.starts_with("−") || rest.starts_with("–"))
        return " Минус набирается знаком «-».";
    return {};
}

} // namespace

bool IsWhollyNumber(std::string_view utf8) {
    const std::size_t length = calc::NumberLength(utf8);
    return length != 0 && Trimmed(utf8.substr(length)).empty();
}

std::string ReadHint(std::string_view utf8) {
    const std::size_t length = calc::NumberLength(utf8);
    const std::string_view rest = Trimmed(utf8.substr(length));
    if (length == 0) {
        if (rest.empty())
            return "Пустое поле читается как 0.";
        return "Числа в начале поля нет, оно читается как 0: " + Quoted(rest) + " не прочитано." +
               std::string(Advice(rest));
    }
    if (rest.empty())
        return {};
    const calc::Checked<double> number = calc::TryNumberFromText(utf8.substr(0, length));
    // A number beyond the calculation's range: the run's message tells of it.
    if (number.failed)
        return {};
    return "Прочитано число " + Decimal(number.value) + ", " + Quoted(rest) + " не прочитано." +
           std::string(Advice(rest));
}

} // namespace words
