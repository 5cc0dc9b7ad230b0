/*
 * Drives the calculator window as a user would, through keys, clicks and text boxes, and checks
 * what the outputs, the focus, the message box and the accessibility interface then say. A slot
 * with a _data partner runs once per row, and the inherited init and cleanup give each run a new
 * window and watcher, so nothing typed in one run reaches the next. Error tests keep one order:
 * fill the boxes, click, take the message from the watcher, then look at the window again. A
 * message left untaken makes cleanup fail the run.
 */
#include "form1.h"
#include "form1_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <optional>

namespace {

// Position matters: the tests pair entry i with value i of a five-value list, so the order must
// stay that of the input lists below.
const char* const kInputs[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
// The focus order, with the button between Text3 and Text4. It begins with the box that has the
// focus at the start, so a step count taken modulo 9 is an index into it.
const char* const kTabOrder[] = {"Text1", "Text2", "Text3", "Command1", "Text4",
                                 "Text5", "Text6", "Text7", "Text8"};

} // namespace

class Form1Test : public Form1Fixture {
    Q_OBJECT

private slots:
    void startsWithExampleValuesAndFocusInText1();
    // Qt Test pairs the two slots by name: the one ending in _data fills the table that the other
    // fetches from, so they have to be renamed together.
    void controlsSitWhereTheTwipsSay_data();
    void controlsSitWhereTheTwipsSay();
    void noTwoControlsOverlap();
    void clickShowsTheResults();
    void tabCyclesThroughBoxesAndButton();
    void shiftTabGoesBackwards();
    void enterInATextBoxDoesNothing();
    void keyOnFocusedButtonCalculates_data();
    void keyOnFocusedButtonCalculates();
    void textTypedIntoAnOutputIsReplaced();
    void textBoxesHaveNoLengthLimit();
    void errorIsReportedAndTheWindowGoesOn_data();
    void errorIsReportedAndTheWindowGoesOn();
    void errorClearsResultsOfEarlierInputs();
    void errorNamesTheBoxToCorrect_data();
    void errorNamesTheBoxToCorrect();
    void textBoxesAreAnnouncedByTheirCaptions_data();
    void textBoxesAreAnnouncedByTheirCaptions();
    void windowIsAnnouncedAsAFrameWithItsTitle();
};

// Checks the state that the other tests build on: the five example inputs, empty outputs and the
// focus in Text1.
void Form1Test::startsWithExampleValuesAndFocusInText1() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Торвелин."));
    QCOMPARE(form_->size(), QSize(648, 462));
    // Equal minimum and maximum sizes mean that the user can't resize the window.
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    const QStringList inputs{"50", "1", "370", "4", "1000"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(Box(kInputs[i])->text(), inputs[i]);
    QCOMPARE(Outputs(), QStringList({"", "", ""}));
    QCOMPARE(Button()->text(), QStringLiteral("Вычислить"));
    // A default or auto-default button in a dialog can answer Enter pressed in another control;
    // with both off, the button needs the focus or a click.
    QVERIFY(!Button()->isDefault());
    QVERIFY(!Button()->autoDefault());
    QCOMPARE(QApplication::focusWidget(), Box("Text1"));
}

// Makes one row per control, named after it, so that a failure tells which control is out of
// place. The captions are Cyrillic in UTF-8, hence fromUtf8.
void Form1Test::controlsSitWhereTheTwipsSay_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");
    for (const auto& row : kControlTwips)
        QTest::newRow(row.name) << QString(row.name)
                                << QRect(row.left, row.top, row.width, row.height)
                                << QString::fromUtf8(row.caption);
}

void Form1Test::controlsSitWhereTheTwipsSay() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    auto* control = form_->findChild<QWidget*>(name);
    QVERIFY(control);
    // 15 twips make one pixel here: Text1 at 360, 360 with 1215 by 495 twips is expected at 24, 24
    // with 81 by 33 pixels. Every number in the table divides by 15, so the integer division loses
    // nothing.
    const QRect pixels(twips.left() / 15, twips.top() / 15, twips.width() / 15,
                       twips.height() / 15);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // A label keeps its place; it may grow, into free space, so that no caption is cut off.
        QCOMPARE(label->pos(), pixels.topLeft());
        QVERIFY(label->width() >= pixels.width());
        QVERIFY(label->height() >= pixels.height());
        // heightForWidth gives the height the caption needs when wrapped at the label's present
        // width; more than the label has would hide its last line.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                 qPrintable(QStringLiteral("caption cut off: needs %1 px, has %2 px")
                                .arg(label->heightForWidth(label->width()))
                                .arg(label->height())));
    } else {
        // Boxes and the button get no room to grow: place and size must match exactly.
        QCOMPARE(control->geometry(), pixels);
    }
    // The three widget classes share no text() in a common base, so each is tried in turn. A
    // control of another class would leave the text empty and fail against a caption that isn't.
    QString text;
    if (auto* box = qobject_cast<QLineEdit*>(control))
        text = box->text();
    else if (auto* label = qobject_cast<QLabel*>(control))
        text = label->text();
    else if (auto* button = qobject_cast<QPushButton*>(control))
        text = button->text();
    QCOMPARE(text, caption);
}

// Guards the freedom that labels have to grow: the position test accepts a larger label, and this
// one fails if it reaches a neighbour.
void Form1Test::noTwoControlsOverlap() {
    const auto controls = ControlsOf(form_.get());
    // Eight boxes, eight labels and the button. Without this count, an empty list would pass the
    // loops below.
    QCOMPARE(controls.size(), 17);
    // Starting j after i compares each pair once and no control with itself.
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            QVERIFY2(
                !controls[i]->geometry().intersects(controls[j]->geometry()),
                qPrintable(controls[i]->objectName() + " overlaps " + controls[j]->objectName()));
}

void Form1Test::clickShowsTheResults() {
    Click();
    // Speed is 50 × 6.28 ÷ 1 = 314. Torque is 3 × 370² ÷ (2 × 314 × 4) = 410700 ÷ 2512 = 163.49…,
    // shown as 163. Load torque is 1000 ÷ 314 = 3.18…, shown as 3.
    QCOMPARE(Outputs(), QStringList({"314", "163", "3"}));
    Click(); // the same inputs again give the same texts
    QCOMPARE(Outputs(), QStringList({"314", "163", "3"}));
}

// Nine steps go once round: step 1 lands on Text2, step 4 on Text4 after the button, and step 9
// wraps to index 0, back at Text1.
void Form1Test::tabCyclesThroughBoxesAndButton() {
    for (int step = 1; step <= 9; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString(kTabOrder[step % 9]));
    }
}

void Form1Test::shiftTabGoesBackwards() {
    for (int step = 1; step <= 9; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // Step 1 gives index 8, so going back from Text1 lands on Text8; step 9 gives index 0,
        // Text1 again.
        QCOMPARE(QApplication::focusWidget()->objectName(), QString(kTabOrder[(9 - step) % 9]));
    }
}

void Form1Test::enterInATextBoxDoesNothing() {
    for (const char* name : kTabOrder) {
        auto* box = Box(name);
        // Box looks for a QLineEdit, so it returns null for Command1, and the button is passed
        // over.
        if (!box)
            continue;
        box->setFocus();
        const QString before = box->text();
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(box->text(), before);
        QCOMPARE(QApplication::focusWidget(), box);
    }
    // Outputs still empty after both Enter keys in all eight boxes show that none of them started
    // a calculation.
    QCOMPARE(Outputs(), QStringList({"", "", ""}));
}

// Return and the keypad's Enter are separate key codes in Qt, so each has its own row beside
// Space.
void Form1Test::keyOnFocusedButtonCalculates_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
}

void Form1Test::keyOnFocusedButtonCalculates() {
    QFETCH(int, key);
    Button()->setFocus();
    QSignalSpy clicks(Button(), &QPushButton::clicked);
    QTest::keyClick(Button(), Qt::Key(key));
    // Exactly one click: the right results alone would not show a key that fires the button twice,
    // as a second calculation gives the same texts.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(Outputs(), QStringList({"314", "163", "3"}));
}

// The outputs accept typing, so a click has to overwrite them rather than add to what is there.
void Form1Test::textTypedIntoAnOutputIsReplaced() {
    Box("Text6")->setFocus();
    QTest::keyClicks(Box("Text6"), "999");
    QTest::keyClicks(Box("Text8"), "abc");
    Click();
    QCOMPARE(Outputs(), QStringList({"314", "163", "3"}));
}

void Form1Test::textBoxesHaveNoLengthLimit() {
    // 40002 characters, more than the 32767 that a QLineEdit takes by default, so a box left at
    // that limit would cut off the final 50. The leading zeros leave the value at 50, which is why
    // the example results are expected.
    const QString longText = QString(40000, QLatin1Char('0')) + QStringLiteral("50");
    Box("Text1")->setText(longText);
    QCOMPARE(Box("Text1")->text(), longText);
    Click();
    QCOMPARE(Outputs(), QStringList({"314", "163", "3"}));
}

// The outputs column shows how far the calculation got. Zero pole pairs stop it at the speed, so
// all three stay empty; a bad denominator comes after the speed, so 314 is already there.
void Form1Test::errorIsReportedAndTheWindowGoesOn_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("outputs");
    QTest::newRow("no pole pairs") << "Text2"
                                   << "0"
                                   << "Деление на ноль." << QStringList{"", "", ""};
    // 2 × 314 × 53 = 33284, above the limit of 32767.
    QTest::newRow("denominator out of range") << "Text4"
                                              << "53"
                                              << "Переполнение." << QStringList{"314", "", ""};
    QTest::newRow("zero reactance") << "Text4"
                                    << "0"
                                    << "Деление на ноль." << QStringList{"314", "", ""};
    // An input that doesn't fit stops the run before any output is filled, even though Text5 isn't
    // needed for the speed.
    QTest::newRow("input out of range") << "Text5"
                                        << "40000"
                                        << "Переполнение." << QStringList{"", "", ""};
}

void Form1Test::errorIsReportedAndTheWindowGoesOn() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QStringList, outputs);
    // Kept so that the end of the test can put the example value back and calculate again.
    const QString original = Box(qPrintable(box))->text();
    Box(qPrintable(box))->setText(text);
    Click();

    // Take closes the box if it is still up and hands over what was recorded, including the
    // outputs as they stood behind the message. It has to come before the next click, which a
    // modal box would block.
    const auto shown = watcher_->Take();
    QVERIFY(shown);
    QCOMPARE(shown->text, message);
    QCOMPARE(shown->title, QStringLiteral("Торвелин."));
    QVERIFY(shown->overWindow);
    QVERIFY(shown->windowVisible);
    QVERIFY2(shown->accessibleText.contains(message), qPrintable(shown->accessibleText));
    QCOMPARE(shown->role, QAccessible::AlertMessage);
    QCOMPARE(shown->outputs, outputs);

    // Dismissed: the window is still there, the inputs as typed, and it calculates again.
    QVERIFY(form_->isVisible());
    QCOMPARE(Box(qPrintable(box))->text(), text);
    QCOMPARE(Outputs(), outputs);
    Box(qPrintable(box))->setText(original);
    Click();
    QCOMPARE(Outputs(), QStringList({"314", "163", "3"}));
}

// Results of different inputs must not stand side by side: after 53 in Text4 the old 163 and 3
// have to go, both while the message is up and after it. The speed stays, as it doesn't depend on
// Text4.
void Form1Test::errorClearsResultsOfEarlierInputs() {
    Click();
    QCOMPARE(Outputs(), QStringList({"314", "163", "3"}));
    Box("Text4")->setText("53");
    Click();
    const auto shown = watcher_->Take();
    QVERIFY(shown);
    QCOMPARE(shown->outputs, QStringList({"314", "", ""}));
    QCOMPARE(Outputs(), QStringList({"314", "", ""}));
}

// Each row breaks one stage of the calculation and expects the message, the box blamed and the
// explanation with its numbers. A nonzero number divided by zero is reported as division by zero,
// but 0 ÷ 0 as overflow.
void Form1Test::errorNamesTheBoxToCorrect_data() {
    QTest::addColumn<QStringList>("inputs"); // Text1 to Text5
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("explanation");
    const QString overflow = QStringLiteral("Переполнение.");
    const QString byZero = QStringLiteral("Деление на ноль.");
    const QString range = QStringLiteral("не помещается в диапазон от -32768 до 32767");
    QTest::newRow("input rounds out of range")
        << QStringList{"50", "1", "370", "4", "40000"} << overflow << "Text5"
        << "Значение в поле «Максимальная мощность двигаптеля» после округления равно 40000 и " +
               range + ".";
    QTest::newRow("input beyond the double range")
        << QStringList{"50", "1", "1e400", "4", "1000"} << overflow << "Text3"
        << "Число в поле «Нпряжение на обмотке статора» по модулю больше 1.8e308, наибольшего "
           "числа, с которым ведётся расчёт.";
    QTest::newRow("pole pairs typed with a comma")
        << QStringList{"50", "0,4", "370", "4", "1000"} << byZero << "Text2"
        << "Угловая скорость ротора 50 × 6.28 ÷ 0 не определена: значение в поле «Число пар "
           "полюсов» после округления равно 0.";
    QTest::newRow("no frequency and no pole pairs")
        << QStringList{"0", "0", "370", "4", "1000"} << overflow << "Text2"
        << "Угловая скорость ротора 0 × 6.28 ÷ 0 не определена: значение в поле «Число пар "
           "полюсов» после округления равно 0, а 0 ÷ 0 считается переполнением.";
    QTest::newRow("rotor speed out of range")
        << QStringList{"32767", "1", "370", "4", "1000"} << overflow << "Text1"
        << "Угловая скорость ротора 32767 × 6.28 ÷ 1 = 205776.76 " + range +
               " — проверьте поле «Частота тока».";
    // 2609 × 6.28 = 16384.52 rounds to 16385, which fits, but its double, 32770, doesn't. The zero
    // in Text4 pins the order: the doubling is checked before the multiplication that would make
    // the product 0.
    QTest::newRow("doubled rotor speed out of range")
        << QStringList{"2609", "1", "370", "0", "1000"} << overflow << "Text1"
        << "Удвоенная угловая скорость ротора 2 × 16385 = 32770 " + range +
               " — проверьте поле «Частота тока».";
    QTest::newRow("denominator out of range")
        << QStringList{"50", "1", "370", "53", "1000"} << overflow << "Text4"
        << "Знаменатель момента двигателя 2 × ω × X = 628 × 53 = 33284 " + range +
               " — проверьте поле «Приведённое индуктивное сопротивление двигателя».";
    QTest::newRow("no reactance")
        << QStringList{"50", "1", "370", "0", "1000"} << byZero << "Text4"
        << "Знаменатель момента двигателя 2 × ω × X = 2 × 314 × 0 равен нулю — проверьте поле "
           "«Приведённое индуктивное сопротивление двигателя».";
    QTest::newRow("no reactance and no voltage")
        << QStringList{"50", "1", "0", "0", "1000"} << overflow << "Text4"
        << "Знаменатель момента двигателя 2 × ω × X = 2 × 314 × 0 равен нулю; числитель 3 × 0² "
           "тоже равен нулю, а 0 ÷ 0 считается переполнением — проверьте поле «Приведённое "
           "индуктивное сопротивление двигателя».";
    // The same zero denominator as with no reactance, but here the speed is the zero factor, so
    // Text1 is blamed and not Text4.
    QTest::newRow("no rotor speed")
        << QStringList{"0", "1", "370", "4", "1000"} << byZero << "Text1"
        << "Знаменатель момента двигателя 2 × ω × X = 2 × 0 × 4 равен нулю — проверьте поле "
           "«Частота тока».";
    QTest::newRow("torque out of range")
        << QStringList{"50", "1", "32767", "4", "1000"} << overflow << "Text3"
        << "Момент двигателя 3 × 32767² ÷ 2512 = 1282256.71… " + range +
               " — проверьте поле «Нпряжение на обмотке статора».";
    // The speed is -1 × 6.28 ÷ 6 = -1.04…, rounded to -1, and the zero voltage keeps the torque at
    // 0. Then -32768 ÷ -1 = 32768 is one above the limit, although -32768 itself is in range.
    QTest::newRow("load torque out of range")
        << QStringList{"-1", "6", "0", "4", "-32768"} << overflow << "Text5"
        << "Момент статической нагрузки -32768 ÷ -1 = 32768 " + range +
               " — проверьте поле «Максимальная мощность двигаптеля».";
}

void Form1Test::errorNamesTheBoxToCorrect() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, message);
    QFETCH(QString, box);
    QFETCH(QString, explanation);
    for (int i = 0; i < 5; ++i)
        Box(kInputs[i])->setText(inputs[i]);
    // Moves the focus off Text1, where it starts and which some rows expect at the end; otherwise
    // those rows would pass even if the report moved nothing.
    Button()->setFocus();
    Click();

    const auto shown = watcher_->Take();
    QVERIFY(shown);
    QCOMPARE(shown->text, message);
    // Products and quotients are kept on one line by no-break spaces.
    const auto plain = [](QString text) { return text.replace(QChar(0x00A0), QLatin1Char(' ')); };
    QCOMPARE(plain(shown->informativeText), explanation);
    // Nor does a line start with a dash, an equals sign or a number's sign.
    static const QRegularExpression breakBefore(QStringLiteral(" (?=[—=]|[-+]\\d)"));
    // Searches the text as shown, not the plain copy: there the no-break spaces would have become
    // the ordinary spaces that the pattern looks for.
    QVERIFY2(!shown->informativeText.contains(breakBefore), qPrintable(shown->informativeText));
    QVERIFY2(plain(shown->accessibleText).contains(explanation), qPrintable(shown->accessibleText));
    // Dismissed: the box to correct has the focus, its whole text selected to be typed over.
    QTRY_COMPARE(QApplication::focusWidget(), Box(box));
    // No row leaves the blamed box empty, so a box without a selection can't pass this.
    QCOMPARE(Box(box)->selectedText(), Box(box)->text());
}

// Box and label numbers don't run in step: Text5 goes with Label7 and Text7 with Label5. The blank
// that starts the caption of Text7 is part of the expected name.
void Form1Test::textBoxesAreAnnouncedByTheirCaptions_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Text1") << "Text1"
                           << "Частота тока.";
    QTest::newRow("Text2") << "Text2"
                           << "Число пар полюсов.";
    QTest::newRow("Text3") << "Text3"
                           << "Нпряжение на обмотке статора.";
    QTest::newRow("Text4") << "Text4"
                           << "Приведённое индуктивное сопротивление двигателя.";
    QTest::newRow("Text5") << "Text5"
                           << "Максимальная мощность двигаптеля.";
    QTest::newRow("Text6") << "Text6"
                           << "Угловая скорость ротора.";
    QTest::newRow("Text7") << "Text7"
                           << " Момент двигателя.";
    QTest::newRow("Text8") << "Text8"
                           << "Момент статической нагрузки.";
}

void Form1Test::textBoxesAreAnnouncedByTheirCaptions() {
    QFETCH(QString, box);
    QFETCH(QString, caption);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Box(qPrintable(box)));
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), caption);
}

void Form1Test::windowIsAnnouncedAsAFrameWithItsTitle() {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form_.get());
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Window);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Торвелин."));
    // Its children are still the controls, so the boxes are reached through the window, and the
    // notification that tells the results.
    QCOMPARE(accessible->childCount(), 18);
    int notifications = 0;
    // Each comparison adds 1 or 0, so the sum counts the children with that role.
    for (int i = 0; i < accessible->childCount(); ++i)
        notifications += accessible->child(i)->role() == QAccessible::Notification;
    QCOMPARE(notifications, 1);
}

// Calls the inherited initMain before it creates the application, so the desktop settings are
// cleared before Qt could read them. The moc file below is needed because the Q_OBJECT class
// stands in a .cpp file.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
