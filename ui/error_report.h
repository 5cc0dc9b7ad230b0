#pragma once

#include "calc/calculation_error.h"

#include <QString>

#include <functional>

class QWidget;

/// @brief Shows the error in a message box over the window, its kind as the main text and the
/// explanation below it. The window takes no input while it is up; `dismissed` runs once the user
/// has closed it.
void ReportCalculationError(QWidget* window, calc::ErrorKind kind, const QString& explanation,
                            std::function<void()> dismissed);
