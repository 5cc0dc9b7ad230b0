#pragma once

#include "calc/diagnosis.h"

#include <QString>

/// @brief One sentence that tells which quantity failed and why, with the values the
/// calculation had, and names the box to correct by its caption.
QString FailureText(const calc::Failure& failure, const QString& caption);
