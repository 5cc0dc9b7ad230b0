#include "application.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

namespace {

// Read as PNG and nothing else: a reader left to detect the format loads every image plug-in
// (JPEG, GIF, SVG and their libraries, 0.4 MB), only for each to say it cannot read a PNG.
QPixmap IconPicture(int size) {
    QImageReader reader(QStringLiteral(":/icons/%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// Gives the application its icon once the window is on screen, so that decoding the pictures
// does not hold back the window's first appearance.
class IconOnceExposed : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // Queued: the first frame is drawn before the icon is decoded.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QGuiApplication::setWindowIcon(ApplicationIcon());
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : identity::kWindowIconSizes)
        icon.addPixmap(IconPicture(size));
    return icon;
}

void SetIconOnceShown(QWidget* window) {
    QWindow* handle = window->windowHandle();
    if (!handle || handle->isExposed()) {
        QGuiApplication::setWindowIcon(ApplicationIcon());
        return;
    }
    handle->installEventFilter(new IconOnceExposed(handle));
}
