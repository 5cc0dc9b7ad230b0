#pragma once

#include "colour_scheme.h"

#include <optional>

namespace ui {

/// @brief The scheme Windows asks for, from its app mode (the user's AppsUseLightTheme, none
/// where it is not set) and whether high contrast is on: dark for app mode 0 alone, since high
/// contrast's own system colours must stand, and a missing value is Windows' light default.
constexpr ColourScheme SchemeOfAppMode(std::optional<unsigned long> appsUseLightTheme,
                                       bool highContrast) {
    return appsUseLightTheme == 0UL && !highContrast ? ColourScheme::Dark : ColourScheme::Light;
}

} // namespace ui
