#pragma once

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QPalette>
#include <QString>

// The look the window's tests assert on, whatever the desktop they run on: Qt's own style and
// the font the twips were drawn for, DejaVu Sans 9 pt at 96 dpi (QTest's main sets 96 dpi).
namespace reference_look {

// Before the application starts: no desktop's theme, style or scaling.
inline void ClearDesktopSettings() {
    for (const char* name :
         {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
          "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI"})
        qunsetenv(name);
}

inline QFont Font(const QString& family = QStringLiteral("DejaVu Sans"), int points = 9) {
    QFont font(family);
    font.setPointSize(points);
    return font;
}

// Why the font cannot be drawn as asked for; empty when it can.
inline QString Unavailable(const QFont& font) {
    const QFontInfo info(font);
    if (info.family() != font.family())
        return font.family() + " is not installed: fontconfig gives " + info.family();
    if (info.pointSize() != font.pointSize() ||
        info.pixelSize() != qRound(font.pointSize() * 96 / 72.0))
        return QStringLiteral("%1 pt is drawn %2 px tall, not at 96 dpi")
            .arg(font.pointSize())
            .arg(info.pixelSize());
    return {};
}

// Sets the reference look, the style's own palette among it; returns why its font cannot be
// drawn as asked for, empty if it can.
[[nodiscard]] inline QString Pin() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QPalette());
    QApplication::setFont(Font());
    return Unavailable(QApplication::font());
}

} // namespace reference_look
