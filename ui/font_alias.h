#pragma once

namespace ui {

/// @brief Where the application's font names a family that no font has, such as the generic
/// "Sans Serif" Qt uses without a desktop's theme, names the family the toolkit draws it with,
/// provided that family also writes Cyrillic. The text looks the same; what changes is the work.
///
/// Qt resolves such a name once for each script it meets, each time sorting every installed font
/// (about 1.5 ms at start with a few hundred fonts). The window shows Latin digits and Cyrillic
/// captions, so the name would be resolved twice before the window could appear. A real family,
/// a desktop's font among them, is left as it is and so still follows the desktop's changes.
void ResolveFontAlias();

} // namespace ui
