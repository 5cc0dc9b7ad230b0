#pragma once

namespace ui {

/// @brief Gives the application the desktop's light or dark colours, and follows the desktop
/// when it changes them; where the window keeps its own colours (see
/// WatchDesktopColourScheme), does nothing. Called once the application exists and before the
/// window is made, so that its first frame is in the colours it keeps.
void FollowDesktopColours();

} // namespace ui
