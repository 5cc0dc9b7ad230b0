#include "fixed_frame.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <QEvent>
#include <QObject>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#endif

namespace ui {

#if QT_CONFIG(xcb)
namespace {

// _MOTIF_WM_HINTS as window managers read it: flags, functions, decorations, input mode, status.
enum : std::uint32_t {
    kHintsFunctions = 1u << 0,
    kHintsDecorations = 1u << 1,
    kFunctionMove = 1u << 2,
    kFunctionMinimize = 1u << 3,
    kFunctionClose = 1u << 5,
    kDecorationBorder = 1u << 1,
    kDecorationTitle = 1u << 3,
    kDecorationMenu = 1u << 4,
    kDecorationMinimize = 1u << 5,
};

// Qt's X11 plugin offers resizing and the maximize button to every framed window; these hints
// offer moving, minimizing and closing only, and a border without resize handles.
void WriteFixedMotifHints(const QWindow* window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* connection = x11->connection();
    constexpr std::string_view name = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, name.size(), name.data()), nullptr);
    if (!atom)
        return;
    const std::array<std::uint32_t, 5> hints{
        kHintsFunctions | kHintsDecorations, kFunctionMove | kFunctionMinimize | kFunctionClose,
        kDecorationBorder | kDecorationTitle | kDecorationMenu | kDecorationMinimize, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), atom->atom, atom->atom, 32,
                        hints.size(), hints.data());
    xcb_flush(connection);
    std::free(atom);
}

// Qt writes its Motif hints when it makes the native window. A widget's show event comes after
// that and before the window is mapped, which is when window managers read them.
class MotifHintsWriter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (const QWindow* window = static_cast<QWidget*>(watched)->windowHandle())
                WriteFixedMotifHints(window);
        return false;
    }
};

} // namespace
#endif

void KeepFrameFixed(QWidget* window) {
    // On Windows a dialog's thin frame in place of the resizable one, and no Size in the
    // window's menu; other platforms ignore the hint.
    window->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() == u"xcb")
        window->installEventFilter(new MotifHintsWriter(window));
#endif
}

} // namespace ui
