#pragma once

#include <QList>

class QLabel;
class QWidget;

namespace ui {

/// @brief Makes room for a caption that the label's given size would cut off at the user's font.
///
/// The label keeps its place; it grows downwards and, where that is not enough, to the right,
/// but only into free space: never over another of the window's controls or past its edge.
/// Returns whether the caption now shows whole.
bool FitCaption(QLabel* label, const QList<QWidget*>& controls);

} // namespace ui
