#pragma once

#include "identity.h"

#include <QString>

class QIcon;
class QWidget;

namespace ui {

/// @brief The reverse-DNS id that names the desktop entry, the metainfo and the icon.
inline QString ApplicationId() {
    return QString::fromLatin1(identity::kApplicationId);
}

/// @brief The program's icon, the same design as the installed one, in the sizes window frames use.
QIcon ApplicationIcon();

/// @brief Gives the application its icon and the toolkit's texts in Russian (a text box's menu, a
/// message's buttons) once the shown window has drawn its first frame, or at once if it has.
/// Neither is on the window itself, and decoding the icon takes longer than anything else at
/// start: the window appears first.
void AddIconAndToolkitTextsOnceShown(QWidget* window);

} // namespace ui
