#pragma once

namespace ui {

class DesktopColourScheme;

/// @brief The desktop's light or dark colours for the application. Made once the application
/// exists, it asks the desktop without waiting for the answer, so that the answer comes while
/// the window is made; Follow(), before the window is shown, takes it, so that the first frame is
/// in the colours the window keeps, and follows the desktop when it changes them. Where the
/// window keeps its own colours (see WatchDesktopColourScheme), does nothing.
class DesktopColours {
public:
    DesktopColours();

    void Follow();

private:
    DesktopColourScheme* scheme_;
};

} // namespace ui
