// The window at every general font size a user may set: every caption whole, the button's text
// and a line of each text box shown, no two controls overlapping, the whole form scaled alike.
#include "controls.h"
#include "form1.h"
#include "form1_fixture.h"
#include "reference_look.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

#include <cmath>

class FontTest : public Form1Fixture {
    Q_OBJECT

private slots:
    void everythingShowsAtTheFont_data();
    void everythingShowsAtTheFont();
    void fontSetWhileOpenLaysTheWindowOutAgain();
};

void FontTest::everythingShowsAtTheFont_data() {
    QTest::addColumn<int>("points");
    for (int points = 8; points <= 20; ++points)
        QTest::newRow(qPrintable(QStringLiteral("%1 pt").arg(points))) << points;
}

void FontTest::everythingShowsAtTheFont() {
    QFETCH(int, points);
    QApplication::setFont(reference_look::Font(QStringLiteral("DejaVu Sans"), points));
    QVERIFY(Open());
    const ui::Form1& form = *form_;

    const auto controls = ControlsOf(&form);
    QCOMPARE(controls.size(), 17);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QString missing = Missing(controls[i]);
        QVERIFY2(missing.isEmpty(), qPrintable(controls[i]->objectName() + ": " + missing));
        QVERIFY2(form.rect().contains(controls[i]->geometry()),
                 qPrintable(controls[i]->objectName() + " reaches past the window"));
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            QVERIFY2(
                !controls[i]->geometry().intersects(controls[j]->geometry()),
                qPrintable(controls[i]->objectName() + " overlaps " + controls[j]->objectName()));
    }

    // The form keeps its proportions: one scale for the window and every control's place; the
    // boxes and the button keep their size at it too (labels may have grown into free space).
    const double scale = form.width() / 648.0;
    QVERIFY(scale >= 1.0);
    if (points <= 9)
        QCOMPARE(form.size(), QSize(648, 462));
    QVERIFY(std::abs(form.height() - 462 * scale) <= 1.0);
    for (const ControlTwips& row : kControlTwips) {
        const QWidget* control = form.findChild<QWidget*>(row.name);
        const QRectF expected(row.left * scale / 15, row.top * scale / 15, row.width * scale / 15,
                              row.height * scale / 15);
        QVERIFY2(std::abs(control->x() - expected.x()) <= 1 &&
                     std::abs(control->y() - expected.y()) <= 1,
                 row.name);
        if (!qobject_cast<const QLabel*>(control))
            QVERIFY2(std::abs(control->width() - expected.width()) <= 1 &&
                         std::abs(control->height() - expected.height()) <= 1,
                     row.name);
    }
}

void FontTest::fontSetWhileOpenLaysTheWindowOutAgain() {
    QCOMPARE(form_->size(), QSize(648, 462));
    QApplication::setFont(reference_look::Font(QStringLiteral("DejaVu Sans"), 16));
    QTRY_VERIFY(form_->width() > 648 * 1.5);
    QVERIFY2(Missing(Button()).isEmpty(), qPrintable(Missing(Button())));
    QApplication::setFont(reference_look::Font());
    QTRY_COMPARE(form_->size(), QSize(648, 462));
}

QTEST_MAIN(FontTest)
#include "font_test.moc"
