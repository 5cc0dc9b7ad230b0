// What the program gives every window: its icon, and the toolkit's texts in Russian.
#include "application.h"
#include "toolkit_translation.h"

#include <QAction>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void iconHasEveryRenderedSize();
    void textBoxMenuIsInRussian();
};

void ApplicationTest::iconHasEveryRenderedSize() {
    const QIcon icon = ApplicationIcon();
    QList<QSize> expected;
    for (const int size : identity::kWindowIconSizes)
        expected << QSize(size, size);
    QCOMPARE(icon.availableSizes(), expected);
    // The files are there, not only their names: each size paints.
    for (const QSize& size : expected)
        QCOMPARE(icon.pixmap(size).size(), size);
}

void ApplicationTest::textBoxMenuIsInRussian() {
    QVERIFY(InstallToolkitTranslation(this));
    QLineEdit box(QStringLiteral("50"));
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    // Undo, Redo, Cut, Copy, Paste, Delete, Select All.
    QCOMPARE(texts.size(), 7);
    const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    for (const QString& text : texts)
        QVERIFY2(text.contains(cyrillic), qPrintable(texts.join(QLatin1String(", "))));
}

QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
