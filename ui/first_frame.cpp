/*
 * Holds work back until a window is first exposed: an event filter on the native window waits for
 * that, queues the work and deletes itself afterwards.
 */
#include "first_frame.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace ui {
namespace {

class FirstFrameWatch : public QObject {
public:
    // Owned by the window: if that is destroyed first, the watch goes too and the work never runs.
    FirstFrameWatch(QWindow* window, std::function<void()> work)
        : QObject(window), work_(std::move(work)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            // Removed at once, so that another expose before the queued call cannot run the work
            // twice.
            watched->removeEventFilter(this);
            // Queued: the expose is answered with the first frame before the work begins.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    work_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> work_;
};

} // namespace

void AfterFirstFrame(QWidget* window, std::function<void()> work) {
    QWindow* handle = window->windowHandle();
    if (!handle || handle->isExposed()) {
        work();
        return;
    }
    new FirstFrameWatch(handle, std::move(work));
}

} // namespace ui
