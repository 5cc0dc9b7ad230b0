/*
 * Presents the widget to assistive technology as a notification through an accessible factory, and
 * speaks a text by hiding, renaming and showing the widget.
 */
#include "announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace ui {
namespace {

QAccessibleInterface* AnnouncementAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(Announcement::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    // Static, so the factory is installed once however many announcements are made.
    [[maybe_unused]] static const bool accessibleAsNotification =
        (QAccessible::installFactory(AnnouncementAccessible), true);
    setObjectName(QStringLiteral("Announcement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcement::Announce(const QString& text) {
    // Hidden first: show() on a visible widget does nothing, and a second text would go unspoken.
    hide();
    setAccessibleName(text);
    show();
}

} // namespace ui
