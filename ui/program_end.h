#pragma once

namespace ui {

/// @brief Ends the program at once, with its event loop's exit code, where Qt's own teardown can
/// hang; elsewhere returns and lets the program end as usual.
///
/// Qt 6.4's Wayland connection, torn down with the application, waits for its reading threads,
/// and one of them may wait forever for a read that the other prepared and never made. By then
/// the window is closed and nothing is left to save, so the process ends before that teardown,
/// its output written out; the compositor removes what was left of its window.
void EndBeforeTeardownWhereItHangs(int exitCode);

} // namespace ui
