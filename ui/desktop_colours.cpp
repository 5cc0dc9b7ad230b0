#include "desktop_colours.h"

#include "colour_scheme.h"

#include <QCoreApplication>

namespace ui {

DesktopColours::DesktopColours()
    : scheme_(WatchDesktopColourScheme(QCoreApplication::instance())) {}

void DesktopColours::Follow() {
    if (!scheme_)
        return;
    // Light is the colours the window has without the desktop's choice: nothing to change.
    if (scheme_->Current() == ColourScheme::Dark)
        ShowApplicationIn(ColourScheme::Dark);
    QObject::connect(scheme_, &DesktopColourScheme::Changed, scheme_, &ShowApplicationIn);
}

} // namespace ui
