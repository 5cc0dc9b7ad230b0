#pragma once

#include <QString>

/// @brief One sentence that tells what a box's text is read as, when the text is not wholly one
/// number: the number read and what was left unread. Empty for a plain number.
QString ReadHint(const QString& text);
