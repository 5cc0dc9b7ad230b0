/*
 * Builds the palette from a few fixed colours, filling the active, inactive and disabled groups in
 * one loop. Only the general text colour and the box ground depend on the group; the bevel shades
 * are derived from the window colour and so move with it.
 */
#include "dark_palette.h"

namespace ui {
namespace {

// Adwaita's dark surfaces, as GNOME draws a dark window and its boxes.
constexpr QRgb kWindow = 0x353535;
constexpr QRgb kBox = 0x2d2d2d;
constexpr QRgb kText = 0xeeeeec;
constexpr QRgb kDisabledText = 0x9a9a98;
// Light enough that Fusion's focus frame, this darkened and capped in lightness, stays clear of
// the dark grounds; selected text is then dark.
constexpr QRgb kSelection = 0x78aeed;
constexpr QRgb kSelectedText = 0x101010;
constexpr QRgb kLink = 0x8cbcf5;

} // namespace

QPalette DarkPalette() {
    // A QColor made from a QRgb ignores the alpha byte, so these constants, whose alpha is zero,
    // come out opaque.
    const QColor window(kWindow);
    QPalette palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text(group == QPalette::Disabled ? kDisabledText : kText);
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base,
                         group == QPalette::Disabled ? window : QColor(kBox));
        palette.setColor(group, QPalette::AlternateBase, window);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::PlaceholderText, QColor(kDisabledText));
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::BrightText, Qt::white);
        // lighter() and darker() scale the HSV value by percent: from the window's 53, Light is
        // about 79, Midlight 66, Mid 35 and Dark 26.
        palette.setColor(group, QPalette::Light, window.lighter(150));
        palette.setColor(group, QPalette::Midlight, window.lighter(125));
        palette.setColor(group, QPalette::Mid, window.darker(150));
        palette.setColor(group, QPalette::Dark, window.darker(200));
        palette.setColor(group, QPalette::Shadow, Qt::black);
        palette.setColor(group, QPalette::Highlight, QColor(kSelection));
        palette.setColor(group, QPalette::HighlightedText, QColor(kSelectedText));
        palette.setColor(group, QPalette::Link, QColor(kLink));
        // The link's value, 245, times 1.15 passes 255; Qt caps it and takes the excess off the
        // saturation, so a visited link turns paler.
        palette.setColor(group, QPalette::LinkVisited, QColor(kLink).lighter(115));
        palette.setColor(group, QPalette::ToolTipBase, QColor(kBox));
        palette.setColor(group, QPalette::ToolTipText, QColor(kText));
    }
    return palette;
}

} // namespace ui
