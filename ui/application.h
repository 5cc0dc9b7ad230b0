#pragma once

#include <QString>

class QIcon;

/// @brief The reverse-DNS id that names the desktop entry, the metainfo and the icon.
inline QString ApplicationId() {
    return QStringLiteral("org.torvelin.Torvelin");
}

/// @brief The program's icon, the same design as the installed one, in the sizes window frames use.
QIcon ApplicationIcon();
