#pragma once

#include <QList>
#include <QWidget>

// The form's controls: its direct children but the announcement, which has no place on it.
inline QList<QWidget*> ControlsOf(const QWidget* form) {
    QList<QWidget*> controls = form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    controls.removeIf(
        [](const QWidget* child) { return child->objectName() == QLatin1String("Announcement"); });
    return controls;
}
