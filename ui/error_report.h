#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace ui {

/// @brief Shows the error in a message box over the window, its heading (the kind of error) as
/// the main text and the explanation below it. The window takes no input while it is up;
/// `dismissed` runs once the user has closed it.
void ReportCalculationError(QWidget* window, const QString& heading, const QString& explanation,
                            std::function<void()> dismissed);

} // namespace ui
