#pragma once

class QWidget;

namespace ui {

/// @brief Gives a fixed-size window a frame that offers neither resizing nor maximizing.
///
/// Qt marks such a window fixed through its size hints only; window managers that go by the
/// window's Motif hints, and Windows' resizable frame, would still offer to resize it. The
/// frame's close button, its menu and the close keys (Alt+F4) work as before.
void KeepFrameFixed(QWidget* window);

} // namespace ui
