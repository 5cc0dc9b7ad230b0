#pragma once

namespace ui {

/// @brief Whether the user chose the window's style or dark handling at start, which the
/// desktop's colours then never override: `-style` or `QT_STYLE_OVERRIDE`, or Qt's own dark mode
/// on Windows (`-platform windows:darkmode=…`, or the same in `QT_QPA_PLATFORM`). Read before
/// the application, which takes its own options out of @p argv.
bool UserChoseLook(int argc, char* argv[]);

} // namespace ui
