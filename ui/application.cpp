#include "application.h"

#include <QIcon>

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : identity::kWindowIconSizes)
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}
