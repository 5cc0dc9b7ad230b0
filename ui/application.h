#pragma once

#include "identity.h"

#include <QString>

class QIcon;
class QWidget;

/// @brief The reverse-DNS id that names the desktop entry, the metainfo and the icon.
inline QString ApplicationId() {
    return QString::fromLatin1(identity::kApplicationId);
}

/// @brief The program's icon, the same design as the installed one, in the sizes window frames use.
QIcon ApplicationIcon();

/// @brief Gives the application its icon once the shown window first appears on screen, or at
/// once if it already has.
void SetIconOnceShown(QWidget* window);
