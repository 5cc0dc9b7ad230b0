#include "application.h"

#include "first_frame.h"
#include "toolkit_translation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace ui {
namespace {

// Read as PNG and nothing else: a reader left to detect the format loads every image plug-in
// (JPEG, GIF, SVG and their libraries, 0.4 MB), only for each to say it cannot read a PNG. Kept
// as read, straight alpha: the form in which X11 takes a window's icon, which would otherwise
// be converted to it again, a copy of each picture.
QPixmap IconPicture(int size) {
    QImageReader reader(QStringLiteral(":/icons/%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read(), Qt::NoFormatConversion);
}

} // namespace

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : identity::kWindowIconSizes)
        icon.addPixmap(IconPicture(size));
    return icon;
}

void AddIconAndToolkitTextsOnceShown(QWidget* window) {
    AfterFirstFrame(window, [] {
        QGuiApplication::setWindowIcon(ApplicationIcon());
        InstallToolkitTranslation(QCoreApplication::instance());
    });
}

} // namespace ui
