#include "desktop_colours.h"

#include "colour_scheme.h"

#include <QCoreApplication>

namespace ui {

void FollowDesktopColours() {
    DesktopColourScheme* scheme = WatchDesktopColourScheme(QCoreApplication::instance());
    if (!scheme)
        return;
    // Light is the colours the window has without the desktop's choice: nothing to change.
    if (scheme->Current() == ColourScheme::Dark)
        ShowApplicationIn(ColourScheme::Dark);
    QObject::connect(scheme, &DesktopColourScheme::Changed, scheme, &ShowApplicationIn);
}

} // namespace ui
