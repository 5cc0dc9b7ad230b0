#pragma once

#include "calc/quantities.h"

#include <array>
#include <string_view>

namespace cli {

/// The captions of the window's boxes, as their labels show them without the final period: the
/// names by which the user knows each quantity. The misspellings are the window's own.
inline constexpr std::array<std::string_view, 5> kInputCaptions{
    "Частота тока",
    "Число пар полюсов",
    "Нпряжение на обмотке статора",
    "Приведённое индуктивное сопротивление двигателя",
    "Максимальная мощность двигаптеля",
};

inline constexpr std::array<std::string_view, 3> kOutputCaptions{
    "Угловая скорость ротора",
    "Момент двигателя",
    "Момент статической нагрузки",
};

/// @brief The caption of the box that holds the parameter.
constexpr std::string_view CaptionOf(calc::Input parameter) {
    return kInputCaptions[static_cast<std::size_t>(parameter)];
}

} // namespace cli
