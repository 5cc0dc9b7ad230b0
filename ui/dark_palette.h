#pragma once

#include <QPalette>

namespace ui {

/// @brief The palette of a dark desktop, every role set: grey surfaces, near-white text, a light
/// blue selection under dark text. Chosen so that text stands at 4.5:1 or more against its
/// ground and the focus frame Fusion draws from the selection colour at 3:1 or more against the
/// box and the window (WCAG 2.2's minimums).
QPalette DarkPalette();

} // namespace ui
