#include "error_report.h"

#include <QMessageBox>

QString ErrorText(calc::ErrorKind kind) {
    switch (kind) {
    case calc::ErrorKind::Overflow:
        return QStringLiteral("Переполнение.");
    case calc::ErrorKind::DivisionByZero:
        return QStringLiteral("Деление на ноль.");
    }
    return {};
}

void ReportCalculationError(QWidget* window, calc::ErrorKind kind, const QString& explanation) {
    QMessageBox box(QMessageBox::Warning, window->windowTitle(), ErrorText(kind), QMessageBox::Ok,
                    window);
    box.setObjectName(QStringLiteral("CalculationErrorBox"));
    box.setInformativeText(explanation);
    box.exec();
}
