#pragma once

#include "calc/quantities.h"
#include "identity.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace words {

/// The captions of the window's labels, as it shows them: the names by which the user knows each
/// quantity. The misspellings («Нпряжение», «двигаптеля») and the blank before «Момент
/// двигателя.» are the form's own, kept as its users know it.
inline constexpr std::array<std::string_view, 5> kInputCaptions{
    "Частота тока.",
    "Число пар полюсов.",
    "Нпряжение на обмотке статора.",
    "Приведённое индуктивное сопротивление двигателя.",
    "Максимальная мощность двигаптеля.",
};
inline constexpr std::array<std::string_view, 3> kOutputCaptions{
    "Угловая скорость ротора.",
    " Момент двигателя.",
    "Момент статической нагрузки.",
};

/// The window's title and the caption of its button, as the form has always shown them.
inline constexpr std::string_view kWindowTitle = identity::kTitle;
inline constexpr std::string_view kCalculateCaption = "Вычислить";

/// The name of the mark on an input box whose text is not wholly one number.
inline constexpr std::string_view kPartlyReadMark = "Поле прочитано не целиком";

/// The symbols of the inputs, as the formulas name them (F, p, U, X, P).
inline constexpr std::array<std::string_view, 5> kInputSymbols{"F", "p", "U", "X", "P"};

/// @brief A caption as a sentence names it: without its blanks and final period.
constexpr std::string_view InSentence(std::string_view caption) {
    while (caption.starts_with(' '))
        caption.remove_prefix(1);
    if (caption.ends_with('.'))
        caption.remove_suffix(1);
    return caption;
}

/// @brief The caption of the box that holds the parameter, as a sentence names it.
constexpr std::string_view CaptionOf(calc::Input parameter) {
    return InSentence(kInputCaptions[static_cast<std::size_t>(parameter)]);
}

/// @brief The caption of the box that shows the result, as a sentence names it.
constexpr std::string_view CaptionOf(calc::Output result) {
    return InSentence(kOutputCaptions[static_cast<std::size_t>(result)]);
}

} // namespace words
