#pragma once

#include "identity.h"

#include <QString>

class QIcon;

/// @brief The reverse-DNS id that names the desktop entry, the metainfo and the icon.
inline QString ApplicationId() {
    return QString::fromLatin1(identity::kApplicationId);
}

/// @brief The program's icon, the same design as the installed one, in the sizes window frames use.
QIcon ApplicationIcon();
