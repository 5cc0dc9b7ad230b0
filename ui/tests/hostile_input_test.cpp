// Whatever a user pastes into a box, the click gives a result or an error message, and the
// window goes on.
#include "form1.h"
#include "form1_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Inherits the window, the watcher and the check for untaken messages from the fixture. Each row
// pastes one text over one example input, with the other four left as they are.
class HostileInputTest : public Form1Fixture {
    Q_OBJECT

private slots:
    void pasteThenClick_data();
    void pasteThenClick();
};

// The rows expect the number at the start of the text to count and whatever follows it to be
// ignored. Text that starts with no number counts as 0, which in Text2 means division by zero.
void HostileInputTest::pasteThenClick_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("message"); // empty: no error
    QTest::addColumn<QStringList>("outputs");

    const QString megabyteOfDigits(1 << 20, QLatin1Char('7'));
    const QString megabyteOfBlanks(1 << 20, QLatin1Char(' '));
    QTest::newRow("1 MB of digits")
        << "Text1" << megabyteOfDigits << "Переполнение." << QStringList{"", "", ""};
    QTest::newRow("1 MB of digits after the point")
        << "Text2"
        << "1.0" + megabyteOfDigits << "" << QStringList{"314", "163", "3"};
    // Leading blanks are skipped. With 3 pole pairs the speed is 314 ÷ 3, rounded to 105, the
    // torque 410700 ÷ 840, rounded to 489, and the load torque 1000 ÷ 105, rounded to 10.
    QTest::newRow("1 MB of blanks then a digit") << "Text2" << megabyteOfBlanks + "3"
                                                 << "" << QStringList{"105", "489", "10"};
    // The length is given because fromUtf16 would otherwise stop at the NUL and drop the 99.
    QTest::newRow("NUL ends the number") << "Text1"
                                         << QString::fromUtf16(u"50\u0000"
                                                               u"99",
                                                               5)
                                         << "" << QStringList{"314", "163", "3"};
    QTest::newRow("NUL first") << "Text2" << QString::fromUtf16(u"\u00001", 2) << "Деление на ноль."
                               << QStringList{"", "", ""};
    QTest::newRow("emoji after the number")
        << "Text1" << QString::fromUtf16(u"50\U0001F600") << "" << QStringList{"314", "163", "3"};
    QTest::newRow("emoji before the number") << "Text2" << QString::fromUtf16(u"\U0001F6002")
                                             << "Деление на ноль." << QStringList{"", "", ""};
    QTest::newRow("right-to-left text")
        << "Text1" << QString::fromUtf16(u"50 \u05D4\u05E8\u05E5 \u202B\u0645\u202C") << ""
        << QStringList{"314", "163", "3"};
    QTest::newRow("right-to-left mark first") << "Text2" << QString::fromUtf16(u"\u200F1")
                                              << "Деление на ноль." << QStringList{"", "", ""};
    // A zero in Text1 still gives a speed, 0, so Text6 is filled before the zero denominator stops
    // the run.
    QTest::newRow("lone high surrogate") << "Text1" << QString(QChar(0xD800)) + "50"
                                         << "Деление на ноль." << QStringList{"0", "", ""};
    QTest::newRow("lone low surrogate after the number")
        << "Text1"
        << "50" + QString(QChar(0xDC00)) << "" << QStringList{"314", "163", "3"};
    QTest::newRow("ten-thousand-digit exponent")
        << "Text3"
        << "1e" + QString(10000, QLatin1Char('9')) << "Переполнение." << QStringList{"", "", ""};
    // Too small for a double, the number becomes 0 and is no error: the torque is 0 ÷ 2512 = 0.
    QTest::newRow("ten-thousand-digit negative exponent")
        << "Text3"
        << "1e-" + QString(10000, QLatin1Char('9')) << "" << QStringList{"314", "0", "3"};
}

void HostileInputTest::pasteThenClick() {
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, message);
    QFETCH(QStringList, outputs);

    QLineEdit* target = Box(box);
    const QString original = target->text();
    target->setFocus();
    // With everything selected, the paste replaces the example value instead of joining it.
    target->selectAll();
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    // Equal lengths show that the paste arrived whole, before the result is judged.
    QCOMPARE(target->text().size(), pasted.size());

    Click();
    const auto shown = watcher_->Take();
    // Without a message this compares a null QString with the row's empty one, which Qt treats as
    // equal.
    QCOMPARE(shown ? shown->text : QString(), message);
    QCOMPARE(Outputs(), outputs);

    // The window is still usable: the example value back in the box gives the example results.
    target->setText(original);
    Click();
    QCOMPARE(Outputs(), QStringList({"314", "163", "3"}));
    QVERIFY(!watcher_->Take());
}

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
