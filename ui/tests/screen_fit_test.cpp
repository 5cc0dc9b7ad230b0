// The window on the screen it opens on, laptops' small screens among them: with its frame it
// stays within the screen's available area; the form's empty part gives way before the scale
// does; every caption, the button's text and a line of each box show whole. The screens come
// from the offscreen platform's configuration (screens/laptops.json); the fonts are pinned.
#include "controls.h"
#include "form1.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { QApplication::setFont(defaultFont_); }
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
    void referenceFontOnALargeScreenKeepsTheTwips();
    void narrowScreenTakesOneColumn_data();
    void narrowScreenTakesOneColumn();

private:
    QFont defaultFont_;
};

namespace {

QScreen* ScreenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// The window shown on a screen, laid out for the application's font.
std::unique_ptr<ui::Form1> ShownOn(QScreen* screen) {
    auto form = std::make_unique<ui::Form1>();
    form->setScreen(screen);
    form->move(screen->availableGeometry().topLeft());
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

// Within the screen's available area, frame and all.
QString OutsideOf(const QRect& area, const QWidget* form) {
    const QRect frame = form->frameGeometry();
    if (area.contains(frame))
        return {};
    return QStringLiteral("the window with its frame, %1 x %2 at %3, %4, leaves the screen's "
                          "available area %5 x %6 at %7, %8")
        .arg(frame.width())
        .arg(frame.height())
        .arg(frame.x())
        .arg(frame.y())
        .arg(area.width())
        .arg(area.height())
        .arg(area.x())
        .arg(area.y());
}

// Within the screen's own pixels, where the window manager places the frame: at a fractional
// scale the window's logical size and place are rounded, and a pixel lost to the rounding would
// put the frame's edge past the screen's.
QString OutsideOfPixels(const QScreen* screen, const QSize& pixels, const QWidget* form) {
    const qreal ratio = screen->devicePixelRatio();
    const QRect frame = form->frameGeometry();
    const QPointF topLeft =
        QPointF(frame.topLeft() - screen->availableGeometry().topLeft()) * ratio;
    const QRectF inPixels(topLeft, QSizeF(frame.size()) * ratio);
    if (QRectF(QPointF(), QSizeF(pixels)).contains(inPixels))
        return {};
    return QStringLiteral("the window with its frame, %1 x %2 px at %3, %4, leaves the screen's "
                          "%5 x %6 px")
        .arg(inPixels.width())
        .arg(inPixels.height())
        .arg(inPixels.x())
        .arg(inPixels.y())
        .arg(pixels.width())
        .arg(pixels.height());
}

// Each caption, the button's text and a line of each box whole, within the window, and no
// control over another.
void EveryControlShowsWhole(const QWidget* form) {
    const auto controls = ControlsOf(form);
    QCOMPARE(controls.size(), 17);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QString missing = Missing(controls[i]);
        QVERIFY2(missing.isEmpty(), qPrintable(controls[i]->objectName() + ": " + missing));
        QVERIFY2(form->rect().contains(controls[i]->geometry()),
                 qPrintable(controls[i]->objectName() + " reaches past the window"));
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            QVERIFY2(
                !controls[i]->geometry().intersects(controls[j]->geometry()),
                qPrintable(controls[i]->objectName() + " overlaps " + controls[j]->objectName()));
    }
}

QRect Extent(const QWidget* form) {
    QRect extent;
    for (const QWidget* control :
         form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        extent |= control->geometry();
    return extent;
}

} // namespace

void ScreenFitTest::initTestCase() {
    defaultFont_ = QApplication::font();
    QApplication::setStyle(QStringLiteral("Fusion"));
    for (const char* file : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                             "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"})
        QVERIFY2(QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0, file);
    QVERIFY2(ScreenNamed(QStringLiteral("1024x768")),
             "the offscreen platform was not given screens/laptops.json");
}

void ScreenFitTest::windowFitsTheScreen_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QSize>("pixels"); // the screen's available area in its own pixels
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    for (const QSize pixels : {QSize(1024, 768), QSize(1366, 768)})
        for (const char* family : {"DejaVu Sans", "Noto Sans"})
            for (const int points : {14, 16}) {
                const QString screen =
                    QStringLiteral("%1x%2").arg(pixels.width()).arg(pixels.height());
                QTest::addRow("%s, %s %d pt", qPrintable(screen), family, points)
                    << screen << pixels << family << points;
            }
    for (const char* family : {"DejaVu Sans", "Noto Sans"})
        for (const int points : {9, 11})
            QTest::addRow("1366x768 at 150 %%, %s %d pt", family, points)
                << "1366x768 at 150 %" << QSize(1366, 768) << family << points;
}

void ScreenFitTest::windowFitsTheScreen() {
    QFETCH(QString, screen);
    QFETCH(QSize, pixels);
    QFETCH(QString, family);
    QFETCH(int, points);
    QScreen* target = ScreenNamed(screen);
    QVERIFY(target);
    QApplication::setFont(QFont(family, points));

    // The same window where room is plenty, at the same scale factor: what the font alone asks
    // for.
    const auto roomy = ShownOn(ScreenNamed(screen.endsWith(QLatin1String("at 150 %"))
                                               ? QStringLiteral("large at 150 %")
                                               : QStringLiteral("large")));
    QVERIFY(roomy);
    const auto form = ShownOn(target);
    QVERIFY(form);
    const QRect area = target->availableGeometry();
    qInfo("%s: %d x %d with its frame (%d x %d where room is plenty)", qPrintable(screen),
          form->frameGeometry().width(), form->frameGeometry().height(),
          roomy->frameGeometry().width(), roomy->frameGeometry().height());

    QTRY_VERIFY2(OutsideOf(area, form.get()).isEmpty(), qPrintable(OutsideOf(area, form.get())));
    QVERIFY2(OutsideOfPixels(target, pixels, form.get()).isEmpty(),
             qPrintable(OutsideOfPixels(target, pixels, form.get())));
    EveryControlShowsWhole(form.get());
    if (QTest::currentTestFailed())
        return;

    // The empty part gives way first: where the controls as the font places them fit the room,
    // with the form's margins repeated right of and below them, they stand where they stand with
    // room to spare; only the form around them is smaller.
    const QSize frame = form->frameGeometry().size() - form->size();
    const QSize room = area.size() - frame;
    const QRect extent = Extent(roomy.get());
    const bool controlsFit = extent.right() + 1 + extent.left() <= room.width() &&
                             extent.bottom() + 1 + extent.top() <= room.height();
    const auto* button = form->findChild<QPushButton*>(QStringLiteral("Command1"));
    const auto* roomyButton = roomy->findChild<QPushButton*>(QStringLiteral("Command1"));
    if (controlsFit)
        QCOMPARE(button->geometry(), roomyButton->geometry());
    else
        QVERIFY(button->width() < roomyButton->width());
}

void ScreenFitTest::referenceFontOnALargeScreenKeepsTheTwips() {
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    const auto form = ShownOn(ScreenNamed(QStringLiteral("large")));
    QVERIFY(form);
    QCOMPARE(form->size(), QSize(648, 462));
    // Every control where its twips say: twips are 1/15 of a device-independent pixel.
    const struct {
        const char* name;
        QRect twips;
    } places[] = {{"Text1", {360, 360, 1215, 495}},   {"Command1", {360, 3960, 1695, 615}},
                  {"Text6", {4560, 240, 1455, 615}},  {"Label4", {1680, 2520, 2415, 495}},
                  {"Label6", {6120, 240, 2055, 615}}, {"Label8", {6120, 1920, 2055, 495}}};
    for (const auto& place : places) {
        const QRect& t = place.twips;
        const QWidget* control = form->findChild<QWidget*>(place.name);
        const QRect expected(t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15);
        // A label may grow into free space where its caption needs it; it keeps its place.
        if (qobject_cast<const QLabel*>(control))
            QCOMPARE(control->pos(), expected.topLeft());
        else
            QCOMPARE(control->geometry(), expected);
    }
}

void ScreenFitTest::narrowScreenTakesOneColumn_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("points");
    QTest::newRow("a phone, 390 x 844, 9 pt") << "390x844" << 9;
    QTest::newRow("a tablet upright, 768 x 1024, 14 pt") << "768x1024" << 14;
}

// Too narrow for the results beside the inputs: one column, the inputs with their captions,
// the button, then the results with theirs, in the order Tab visits them, and the text at the
// font's size.
void ScreenFitTest::narrowScreenTakesOneColumn() {
    QFETCH(QString, screen);
    QFETCH(int, points);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
    QScreen* target = ScreenNamed(screen);
    QVERIFY(target);
    const auto form = ShownOn(target);
    QVERIFY(form);
    QTRY_VERIFY2(OutsideOf(target->availableGeometry(), form.get()).isEmpty(),
                 qPrintable(OutsideOf(target->availableGeometry(), form.get())));
    EveryControlShowsWhole(form.get());
    if (QTest::currentTestFailed())
        return;

    const QWidget* previous = nullptr;
    for (const char* name :
         {"Text1", "Text2", "Text3", "Text4", "Text5", "Command1", "Text6", "Text7", "Text8"}) {
        const QWidget* control = form->findChild<QWidget*>(name);
        QVERIFY(control);
        if (previous) {
            QVERIFY2(control->x() == previous->x(), name);
            QVERIFY2(control->y() > previous->geometry().bottom(), name);
        }
        previous = control;
    }
    // The column takes the screen's width: the window spans it, and the rows, a box and its
    // caption, are stretched to the form's right margin.
    const QRect area = target->availableGeometry();
    QVERIFY2(form->frameGeometry().width() >= area.width() - 1,
             qPrintable(QStringLiteral("the window is %1 px wide on a screen of %2")
                            .arg(form->frameGeometry().width())
                            .arg(area.width())));
    const QWidget* caption = form->findChild<QWidget*>("Label8");
    const int margin = form->findChild<QWidget*>("Text1")->x();
    QVERIFY2(
        std::abs(form->width() - margin - (caption->geometry().right() + 1)) <= 1,
        qPrintable(QStringLiteral("«Момент статической нагрузки.» ends at %1 in a form %2 wide")
                       .arg(caption->geometry().right() + 1)
                       .arg(form->width())));
    // Not shrunk: a box at least as tall as its 495 twips, 33 px at 9 pt, grown with the font's
    // line height.
    const double lineScale = std::max(1.0, QFontMetricsF(form->font()).height() / 14.0);
    QVERIFY2(form->findChild<QWidget*>("Text1")->height() >= std::floor(33 * lineScale),
             qPrintable(QString::number(form->findChild<QWidget*>("Text1")->height())));
}

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
