// What the program gives every window: its icon, and the toolkit's texts in Russian.
#include "application.h"
#include "toolkit_translation.h"

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

// Builds the box's context menu afresh on each call, so its texts are in the language installed at
// that moment. Separators are left out, since they carry no text and would fail the checks for
// Cyrillic.
QStringList MenuTexts(QLineEdit& box) {
    // The caller owns the menu that createStandardContextMenu returns.
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

QRegularExpression Cyrillic() {
    return QRegularExpression(QStringLiteral("\\p{Cyrillic}"));
}

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void iconHasEveryRenderedSize();
    void iconLoadsNoImagePlugin();
    // Qt Test runs the slots in the order declared here; this one needs the toolkit still
    // untranslated, so it has to stay above textBoxMenuIsInRussian.
    void windowGetsIconAndRussianMenuOnceShown();
    void textBoxMenuIsInRussian();
};

void ApplicationTest::iconHasEveryRenderedSize() {
    const QIcon icon = ui::ApplicationIcon();
    QList<QSize> expected;
    for (const int size : identity::kWindowIconSizes)
        expected << QSize(size, size);
    QCOMPARE(icon.availableSizes(), expected);
    // The files are there, not only their names: each size paints.
    for (const QSize& size : expected)
        QCOMPARE(icon.pixmap(size).size(), size);
}

// Each image plug-in costs memory at start; a PNG needs none of them.
void ApplicationTest::iconLoadsNoImagePlugin() {
#ifdef Q_OS_LINUX
    const QIcon icon = ui::ApplicationIcon();
    // Painting makes Qt decode the image, so a plug-in loaded only on demand would be mapped by
    // the time the mappings are read.
    QCOMPARE(icon.pixmap(QSize(128, 128)).size(), QSize(128, 128));
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(!mapped.isEmpty());
    QVERIFY2(!mapped.contains("/imageformats/"), mapped.constData());
#else
    QSKIP("reads the process's mappings, which only Linux shows");
#endif
}

// Runs before any test installs the translation.
void ApplicationTest::windowGetsIconAndRussianMenuOnceShown() {
    // Clears the application's icon, so that the sizes found later do not come from an earlier
    // setting.
    QGuiApplication::setWindowIcon(QIcon());
    QLineEdit window(QStringLiteral("50"));
    window.show();
    ui::AddIconAndToolkitTextsOnceShown(&window);
    // Checked before the test goes back to the event loop: the texts must not have changed yet.
    QVERIFY(!MenuTexts(window).join(QString()).contains(Cyrillic()));
    // QTRY_COMPARE runs the event loop until the icon has arrived or its time is out.
    QTRY_COMPARE(QGuiApplication::windowIcon().availableSizes().size(),
                 qsizetype(identity::kWindowIconSizes.size()));
    QCOMPARE(window.windowIcon().availableSizes(), QGuiApplication::windowIcon().availableSizes());
    const QStringList texts = MenuTexts(window);
    QCOMPARE(texts.size(), 7);
    for (const QString& text : texts)
        QVERIFY2(text.contains(Cyrillic()), qPrintable(texts.join(QLatin1String(", "))));
}

void ApplicationTest::textBoxMenuIsInRussian() {
    QVERIFY(ui::InstallToolkitTranslation(this));
    QLineEdit box(QStringLiteral("50"));
    const QStringList texts = MenuTexts(box);
    // Undo, Redo, Cut, Copy, Paste, Delete, Select All.
    QCOMPARE(texts.size(), 7);
    for (const QString& text : texts)
        QVERIFY2(text.contains(Cyrillic()), qPrintable(texts.join(QLatin1String(", "))));
}

QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
