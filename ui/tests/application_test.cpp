// What the program gives every window: its icon.
#include "application.h"

#include <QIcon>
#include <QtTest>

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void iconHasEveryRenderedSize();
};

void ApplicationTest::iconHasEveryRenderedSize() {
    const QIcon icon = ApplicationIcon();
    QList<QSize> expected;
    for (const int size : identity::kIconSizes)
        expected << QSize(size, size);
    QCOMPARE(icon.availableSizes(), expected);
    // The files are there, not only their names: each size paints.
    for (const QSize& size : expected)
        QCOMPARE(icon.pixmap(size).size(), size);
}

QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
