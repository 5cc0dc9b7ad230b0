#pragma once

#include "calc/progress.h"

#include <QString>

/// @brief One sentence that tells which quantity failed and why, with the values the
/// calculation had, and names the box to correct by its caption.
QString FailureText(const calc::Progress& progress, const QString& caption);
