#include "screen_fit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {
namespace {

// A frame as most window managers draw one: a title bar somewhat taller than two lines of the
// window's font, and thin borders.
QMargins LikelyFrame(const QWidget* window) {
    constexpr int kBorder = 4;
    const int titleBar = std::max(32, 2 * QFontMetrics(window->font()).height() + 4);
    return {kBorder, titleBar, kBorder, kBorder};
}

QMargins FrameOf(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    return frame.isNull() ? LikelyFrame(window) : frame;
}

QRect AvailableArea(const QWidget* window) {
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

// Lays the window out again when the room it has on its screen is other than it was laid out
// for: once the window manager has framed it, when it moves to another screen, and when its
// screen's area changes (a panel added, a screen's resolution changed).
class ScreenKeeper : public QObject {
public:
    ScreenKeeper(QWidget* window, std::function<void(QSize)> relayout)
        : QObject(window), window_(window), relayout_(std::move(relayout)),
          room_(RoomOnScreen(window)) {
        WatchScreen();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_)
            return false;
        if (event->type() == QEvent::Show) {
            Keep(true);
        } else if (event->type() == QEvent::ScreenChangeInternal) {
            WatchScreen();
            Keep(false);
        } else if (event->type() == QEvent::Move) {
            Keep(false);
        }
        return false;
    }

private:
    void WatchScreen() {
        disconnect(screenWatch_);
        if (QScreen* screen = window_->screen())
            screenWatch_ =
                connect(screen, &QScreen::availableGeometryChanged, this, [this] { Keep(true); });
    }

    // Moves the window onto its screen only as it is shown or laid out again: where the user
    // drags it stays the user's choice.
    void Keep(bool showing) {
        const QSize room = RoomOnScreen(window_);
        const bool laidOut = room != room_;
        if (laidOut) {
            room_ = room;
            relayout_(room);
        }
        if (showing || laidOut)
            MoveOntoScreen();
    }

    // Window managers place a window that is larger than the screen, or was when it was
    // mapped, partly past the screen's edge.
    void MoveOntoScreen() {
        const QRect area = AvailableArea(window_);
        const QRect frame = window_->frameGeometry();
        if (area.isEmpty() || area.contains(frame) || frame.width() > area.width() ||
            frame.height() > area.height())
            return;
        const QPoint topLeft(
            std::clamp(frame.left(), area.left(), area.right() - frame.width() + 1),
            std::clamp(frame.top(), area.top(), area.bottom() - frame.height() + 1));
        window_->move(topLeft);
    }

    QWidget* window_;
    std::function<void(QSize)> relayout_;
    QSize room_;
    QMetaObject::Connection screenWatch_;
};

} // namespace

QSize RoomOnScreen(const QWidget* window) {
    const QRect area = AvailableArea(window);
    if (area.isEmpty())
        return {};
    const QSize room = area.size().shrunkBy(FrameOf(window));
    // At a fractional scale Qt rounds the screen's area, the window's size and its place to
    // whole logical pixels, each by up to half of one, and the window manager places the frame
    // in the screen's own pixels: one pixel less keeps the whole frame on the screen.
    const qreal ratio = window->screen()->devicePixelRatio();
    return ratio == std::floor(ratio) ? room : room - QSize(1, 1);
}

void KeepOnScreen(QWidget* window, std::function<void(QSize room)> relayout) {
    window->installEventFilter(new ScreenKeeper(window, std::move(relayout)));
}

} // namespace ui
