#pragma once

#include <QSize>

#include <functional>

class QWidget;

namespace ui {

/// @brief The largest size a window's client area may take so that the window, with its frame,
/// fits the available area of the screen it is on.
///
/// Until the window is framed, which on X11 happens only after it is shown, its frame is taken
/// to be as large as window managers usually draw it.
QSize RoomOnScreen(const QWidget* window);

/// @brief Keeps a window within its screen's available area: lays it out again by calling
/// @p relayout with its new room once its real frame is known or it moves to another screen, and
/// moves it back onto the screen if it reaches past an edge.
void KeepOnScreen(QWidget* window, std::function<void(QSize room)> relayout);

} // namespace ui
