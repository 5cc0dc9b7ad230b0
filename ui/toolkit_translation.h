#pragma once

class QObject;

namespace ui {

/// @brief Puts the toolkit's own texts (a text box's context menu, standard buttons) into
/// Russian, whatever the user's locale, as the rest of the window is.
///
/// The translation comes from the program's resources where the build embeds it (Windows), else
/// from Qt's translations folder. Returns false when there is none to be found.
bool InstallToolkitTranslation(QObject* owner);

} // namespace ui
