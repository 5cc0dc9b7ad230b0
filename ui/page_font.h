#pragma once

#include <QFont>

/// @brief On a web page, the font the form is drawn in: DejaVu Sans at the browser's font size
/// (1 rem), as the text of web pages follows the size the user set.
QFont PageFont();
