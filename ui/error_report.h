#pragma once

#include "calc/conversions.h"

#include <QString>

class QWidget;

/// @brief Shows the error in a modal message box over the window, its kind as the main text and
/// the explanation below it, and waits until it is dismissed.
void ReportCalculationError(QWidget* window, calc::ErrorKind kind, const QString& explanation);
