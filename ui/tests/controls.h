#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QWidget>

// The form's controls: its direct children but the announcement, which has no place on it.
inline QList<QWidget*> ControlsOf(const QWidget* form) {
    QList<QWidget*> controls = form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    controls.removeIf(
        [](const QWidget* child) { return child->objectName() == QLatin1String("Announcement"); });
    return controls;
}

// What the user would miss of a control at its size; empty when it shows whole.
inline QString Missing(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->heightForWidth(label->width()) > label->height())
            return QStringLiteral("caption needs %1 px, has %2")
                .arg(label->heightForWidth(label->width()))
                .arg(label->height());
    } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        const QSize needed = button->sizeHint();
        if (needed.width() > button->width() || needed.height() > button->height())
            return QStringLiteral("text needs %1 x %2").arg(needed.width()).arg(needed.height());
    } else if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
        if (box->sizeHint().height() > box->height())
            return QStringLiteral("a line needs %1 px, has %2")
                .arg(box->sizeHint().height())
                .arg(box->height());
    }
    return {};
}
