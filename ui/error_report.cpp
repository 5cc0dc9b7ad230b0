#include "error_report.h"

#include <QMessageBox>

#include <utility>

namespace ui {

void ReportCalculationError(QWidget* window, const QString& heading, const QString& explanation,
                            std::function<void()> dismissed) {
    // One message box for the window's life: each new box gets a new icon for its Ok button,
    // and Qt's pixmap cache keeps every one of them until it is full.
    auto* box = window->findChild<QMessageBox*>(QStringLiteral("CalculationErrorBox"),
                                                Qt::FindDirectChildrenOnly);
    if (!box) {
        box = new QMessageBox(QMessageBox::Warning, QString(), QString(), QMessageBox::Ok, window);
        box->setObjectName(QStringLiteral("CalculationErrorBox"));
    }
    box->setWindowTitle(window->windowTitle());
    box->setText(heading);
    box->setInformativeText(explanation);
    // Screen readers speak an alert by its name and description: the kind, then the sentence.
    box->setAccessibleName(heading);
    box->setAccessibleDescription(explanation);
    // Shown with open(), not exec(): no nested event loop, in which the window's own events would
    // be handled out of turn.
    QObject::connect(box, &QDialog::finished, window, std::move(dismissed),
                     Qt::SingleShotConnection);
    box->open();
}

} // namespace ui
