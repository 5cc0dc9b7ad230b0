#pragma once

#include <functional>

class QWidget;

namespace ui {

/// @brief Runs @p work once the shown window's first frame has been drawn, or at once if the
/// window is already on screen: for what the window can do without at start, so that the window
/// appears first.
void AfterFirstFrame(QWidget* window, std::function<void()> work);

} // namespace ui
