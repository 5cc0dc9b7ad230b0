#include "page_mirror.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>

namespace {

using emscripten::val;

// A screen reader reads no megabyte aloud, and the field is written again at each key.
constexpr int kMirroredCharacters = 4096;
constexpr char kAlertButton[] = "alert-button-";

QPointer<QWidget> gWindow;
bool gSyncPending = false;

val Mirror() {
    return val::global("torvelinMirror"); // undefined where the page has none
}

val Utf8(const QString& text) {
    return val(text.toStdString());
}

// Where the control stands on the canvas, in CSS pixels.
val PlaceOf(QAccessibleInterface* control) {
    const QRect rect = control->rect().translated(-gWindow->screen()->geometry().topLeft());
    val place = val::object();
    place.set("left", rect.x());
    place.set("top", rect.y());
    place.set("width", rect.width());
    place.set("height", rect.height());
    return place;
}

val ControlOf(QAccessibleInterface* control, const QString& id) {
    val mirrored = val::object();
    mirrored.set("id", Utf8(id));
    mirrored.set("name", Utf8(control->text(QAccessible::Name)));
    mirrored.set("description", Utf8(control->text(QAccessible::Description)));
    // Focused once the keys go to it: its window may take them a moment after the widget took
    // the focus (a window active again after a message).
    mirrored.set("focused",
                 control->state().focused && QGuiApplication::focusObject() == control->object());
    mirrored.set("place", PlaceOf(control));
    if (QAccessibleTextInterface* text = control->textInterface()) {
        const int length = std::min(text->characterCount(), kMirroredCharacters);
        int start = 0;
        int end = 0;
        if (text->selectionCount() > 0)
            text->selection(0, &start, &end);
        else
            start = end = text->cursorPosition();
        mirrored.set("kind", std::string("field"));
        mirrored.set("value", Utf8(text->text(0, length)));
        mirrored.set("selectionStart", std::min(start, length));
        mirrored.set("selectionEnd", std::min(end, length));
    } else {
        mirrored.set("kind", std::string("button"));
    }
    return mirrored;
}

// The boxes and buttons of a window, in the order the focus visits them.
val ControlsOf(QWidget* window, bool buttonsOnly) {
    val controls = val::array();
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    int buttons = 0;
    for (int i = 0; root && i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child || child->state().invisible)
            continue;
        if (child->role() == QAccessible::PushButton) {
            const QString id = buttonsOnly ? kAlertButton + QString::number(buttons++)
                                           : child->object()->objectName();
            controls.call<void>("push", ControlOf(child, id));
        } else if (child->role() == QAccessible::EditableText && !buttonsOnly) {
            controls.call<void>("push", ControlOf(child, child->object()->objectName()));
        }
    }
    return controls;
}

void Sync() {
    gSyncPending = false;
    const val mirror = Mirror();
    if (!gWindow || mirror.isUndefined())
        return;
    val form = val::object();
    form.set("title", Utf8(gWindow->windowTitle()));
    form.set("controls", ControlsOf(gWindow, false));
    if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(message);
        val alert = val::object();
        alert.set("heading", Utf8(accessible->text(QAccessible::Name)));
        alert.set("text", Utf8(accessible->text(QAccessible::Description)));
        alert.set("controls", ControlsOf(message, true));
        form.set("alert", alert);
    }
    mirror.call<void>("update", form);
}

// Many events come together (a key changes the text, the cursor and the hint): one update of
// the page after them.
void ScheduleSync() {
    if (!gSyncPending) {
        gSyncPending = true;
        QTimer::singleShot(0, &Sync);
    }
}

void OnAccessibilityEvent(QAccessibleEvent* event) {
    // The announcement of the results is told as it is shown, each time.
    if (event->type() == QAccessible::ObjectShow) {
        QAccessibleInterface* shown = event->accessibleInterface();
        const val mirror = Mirror();
        if (shown && shown->role() == QAccessible::Notification && !mirror.isUndefined())
            mirror.call<void>("announce", Utf8(shown->text(QAccessible::Name)));
    }
    // The page's focus moves with Qt's at once: keys typed a moment later are the next box's.
    if (event->type() == QAccessible::Focus)
        Sync();
    else
        ScheduleSync();
}

QWidget* ControlNamed(const std::string& id) {
    const QString name = QString::fromStdString(id);
    if (name.startsWith(QLatin1String(kAlertButton))) {
        auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        const auto buttons = message ? message->buttons() : QList<QAbstractButton*>();
        const qsizetype index = name.mid(qsizetype(sizeof kAlertButton) - 1).toInt();
        return index < buttons.size() ? buttons[index] : nullptr;
    }
    return gWindow ? gWindow->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly) : nullptr;
}

// The page's field of a box took the focus (from the keyboard or a screen reader).
void FocusControl(const std::string& id) {
    if (QWidget* control = ControlNamed(id); control && !control->hasFocus())
        control->setFocus(Qt::OtherFocusReason);
}

// A screen reader pressed the page's button.
void PressControl(const std::string& id) {
    if (auto* button = qobject_cast<QAbstractButton*>(ControlNamed(id)))
        button->click();
}

} // namespace

EMSCRIPTEN_BINDINGS(torvelin_page_mirror) {
    emscripten::function("torvelinFocusControl", &FocusControl);
    emscripten::function("torvelinPressControl", &PressControl);
}

void MirrorInPage(QWidget* window) {
    gWindow = window;
    QAccessible::installUpdateHandler(&OnAccessibilityEvent);
    // The keys reach a control once its window is active, which can come after the focus event.
    QObject::connect(qGuiApp, &QGuiApplication::focusObjectChanged, window, &Sync);
    ScheduleSync();
}
