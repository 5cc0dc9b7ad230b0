// The window as people use it every day: the box they changed is the one an error names, the
// keypad's decimal key, what each box was read as and how each result was formed, what a screen
// reader is told, and the editing shortcuts on a Russian keyboard.
#include "form1.h"
#include "form1_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

#include <utility>
#include <vector>

namespace {

// A box's text replaced: typed over, or set as an assistive technology or a dictation tool sets
// it, through the box's accessible editable text, with no key.
struct Edit {
    QString box;
    QString text;
    // Left out in most rows, which then mean text typed with keys.
    bool byAssistiveTechnology = false;
};
using Edits = std::vector<Edit>;

// Replaces the whole text, from 0 to the character count, with no key event. A failed QVERIFY or
// QCOMPARE here returns from this helper alone: the test is marked as failed, but its caller runs
// on.
void SetAsAssistiveTechnologyDoes(QLineEdit* box, const QString& text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible && accessible->editableTextInterface());
    accessible->editableTextInterface()->replaceText(
        0, accessible->textInterface()->characterCount(), text);
    QCOMPARE(box->text(), text);
}

// Counts how often a widget is shown: a screen reader speaks a notification each time.
class ShowCounter : public QObject {
public:
    int shows = 0;

protected:
    // Returns false so that the watched widget still receives the event it is counted for.
    bool eventFilter(QObject*, QEvent* event) override {
        shows += event->type() == QEvent::Show;
        return false;
    }
};

// The key events Qt's X11 platform delivers for Ctrl and a letter with the Russian layout alone:
// the key is the Cyrillic letter, not the Latin one on the same key.
void CtrlRussianLetter(QWidget* box, char16_t letter) {
    // Qt's key code for a letter is its upper-case code point, while the event's text is what the
    // key types: for u'Ф' the key is 0x0424 and the text is "ф".
    const QString lower = QString(QChar(letter)).toLower();
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key(letter), lower, Qt::ControlModifier);
}

// Types the text key by key, as a keyboard of any layout sends it.
void Type(QWidget* box, const QString& text) {
    // The key code is taken from the upper-case character and the text from the character as
    // given, so "в" is sent as key 0x0412 with the text "в". Characters without case, such as a
    // comma or a no-break space, keep their own code.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

} // namespace

class EverydayUseTest : public Form1Fixture {
    Q_OBJECT

private slots:
    void errorNamesTheBoxTheUserChanged_data();
    void errorNamesTheBoxTheUserChanged();
    void keypadDecimalKeyTypesThePoint();
    void inputBoxTellsWhatItWasReadAs_data();
    void inputBoxTellsWhatItWasReadAs();
    void inputHintFollowsTypingInALongText();
    void resultBoxesTellHowTheyWereFormed();
    void resultsTheRunDidNotReachTellNothing();
    void resultsAreAnnouncedWithoutMovingTheFocus();
    void messageIsAnAlertNamedByItsKind();
    void editingShortcutsWorkOnTheRussianLayout();

private:
    // Ctrl+A selects the old text, so the first typed character replaces it. An empty text types
    // nothing and would leave the old one in place; a box is emptied with Delete or clear()
    // instead.
    void TypeOver(const QString& box, const QString& text) {
        Box(box)->setFocus();
        QTest::keyClick(Box(box), Qt::Key_A, Qt::ControlModifier);
        Type(Box(box), text);
    }
};

// Each row gives the edits in order, the box that must be blamed and the full explanation. The
// numbers assume that the boxes left alone hold 50, 1, 370 and 4 in Text1 to Text4. The blame goes
// to the box changed last among those that the failed step depends on.
void EverydayUseTest::errorNamesTheBoxTheUserChanged_data() {
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("explanation");
    // 50 × 6.28 = 314, and 314 ÷ 700 = 0.4485…, which rounds to 0 and makes the denominator 2 × 0
    // × 4 = 0. The message cuts the quotient's digits rather than rounding them, hence 0.448.
    QTest::newRow("too many pole pairs round the speed to 0")
        << Edits{{"Text2", "700"}} << "Text2"
        << "Знаменатель момента двигателя 2 × ω × X = 2 × 0 × 4 равен нулю: угловая скорость "
           "ротора ω = 50 × 6.28 ÷ 700 = 0.448… после округления равна 0 — проверьте поле «Число "
           "пар полюсов».";
    QTest::newRow("the most pole pairs")
        << Edits{{"Text2", "32767"}} << "Text2"
        << "Знаменатель момента двигателя 2 × ω × X = 2 × 0 × 4 равен нулю: угловая скорость "
           "ротора ω = 50 × 6.28 ÷ 32767 = 0.00958… после округления равна 0 — проверьте поле "
           "«Число пар полюсов».";
    // With one pole pair the speed is 1000 × 6.28 = 6280, so the denominator is 2 × 6280 × 4 =
    // 50240, above 32767.
    QTest::newRow("a frequency too high for the reactance")
        << Edits{{"Text1", "1000"}} << "Text1"
        << "Знаменатель момента двигателя 2 × ω × X = 12560 × 4 = 50240 не помещается в диапазон "
           "от -32768 до 32767 — проверьте поле «Частота тока».";
    // The new frequency alone would pass: 1256 × 4 = 5024. Only the later reactance takes the
    // product to 37680, so that box is named.
    QTest::newRow("the reactance changed after the frequency")
        << Edits{{"Text1", "100"}, {"Text4", "30"}} << "Text4"
        << "Знаменатель момента двигателя 2 × ω × X = 1256 × 30 = 37680 не помещается в диапазон "
           "от -32768 до 32767 — проверьте поле «Приведённое индуктивное сопротивление "
           "двигателя».";
    // Text5 has no part in the speed, so its later edit must not draw the blame away from the zero
    // divisor.
    QTest::newRow("a change elsewhere does not move the blame")
        << Edits{{"Text2", "0"}, {"Text5", "900"}} << "Text2"
        << "Угловая скорость ротора 50 × 6.28 ÷ 0 не определена: значение в поле «Число пар "
           "полюсов» после округления равно 0.";
    // 0.5 lies midway between 0 and 1 and goes to the even neighbour, 0. The message shows the
    // entry as typed, since the box does not look like zero.
    QTest::newRow("half a pole pair")
        << Edits{{"Text2", "0.5"}} << "Text2"
        << "Угловая скорость ротора 50 × 6.28 ÷ 0 не определена: значение в поле «Число пар "
           "полюсов» 0.5 после округления равно 0.";
    // Here the speed is an exact 0 ÷ 1, not a small quotient lost in rounding, so the explanation
    // leaves out how the speed was formed.
    QTest::newRow("no frequency: the frequency to correct")
        << Edits{{"Text1", "0"}} << "Text1"
        << "Знаменатель момента двигателя 2 × ω × X = 2 × 0 × 4 равен нулю — проверьте поле "
           "«Частота тока».";
    // This row and the next end with the same values, 1.2 rounding to 1, and the same denominator
    // 50240. Only the order of the edits differs, which shows that a change made without keys
    // counts as the user's just as typing does.
    QTest::newRow("a frequency set by an assistive technology after the pole pairs were typed")
        << Edits{{"Text2", "1.2"}, {"Text1", "1000", true}} << "Text1"
        << "Знаменатель момента двигателя 2 × ω × X = 12560 × 4 = 50240 не помещается в диапазон "
           "от -32768 до 32767 — проверьте поле «Частота тока».";
    QTest::newRow("the pole pairs typed after a frequency set by an assistive technology")
        << Edits{{"Text1", "1000", true}, {"Text2", "1.2"}} << "Text2"
        << "Знаменатель момента двигателя 2 × ω × X = 12560 × 4 = 50240 не помещается в диапазон "
           "от -32768 до 32767 — проверьте поле «Число пар полюсов».";
}

void EverydayUseTest::errorNamesTheBoxTheUserChanged() {
    QFETCH(Edits, edits);
    QFETCH(QString, box);
    QFETCH(QString, explanation);
    // The order matters: the expected box depends on which edit came last.
    for (const Edit& edit : edits) {
        if (edit.byAssistiveTechnology)
            SetAsAssistiveTechnologyDoes(Box(edit.box), edit.text);
        else
            TypeOver(edit.box, edit.text);
    }
    Click();
    const auto shown = watcher_->Take();
    QVERIFY(shown);
    // The message holds no-break spaces; they are turned into plain ones so that the rows can be
    // written with ordinary blanks.
    QCOMPARE(QString(shown->informativeText).replace(QChar(0x00A0), QLatin1Char(' ')), explanation);
    // The focus may reach the box only after the event loop has run, so it is waited for.
    QTRY_COMPARE(QApplication::focusWidget(), Box(box));
    // The whole entry is selected, so the user's next key replaces it.
    QCOMPARE(Box(box)->selectedText(), Box(box)->text());
}

void EverydayUseTest::keypadDecimalKeyTypesThePoint() {
    Box("Text2")->setFocus();
    Box("Text2")->clear();
    QTest::keyClick(Box("Text2"), Qt::Key_1);
    // The keypad's decimal key as the Russian layout sends it: a comma, from the keypad.
    QTest::sendKeyEvent(QTest::Click, Box("Text2"), Qt::Key_Comma, QStringLiteral(","),
                        Qt::KeypadModifier);
    QTest::keyClick(Box("Text2"), Qt::Key_5);
    QCOMPARE(Box("Text2")->text(), QStringLiteral("1.5"));
    Click();
    // 50 × 6.28 ÷ 2 = 157. Had the keypad typed a comma, the box would have been read as 1 and the
    // speed would be 314.
    QCOMPARE(Outputs().first(), QStringLiteral("157")); // 1.5 pole pairs round to 2
    // The comma of the main keyboard still types a comma.
    QTest::keyClick(Box("Text2"), Qt::Key_End);
    QTest::keyClick(Box("Text2"), Qt::Key_Comma);
    QCOMPARE(Box("Text2")->text(), QStringLiteral("1.5,"));
}

// Each row pairs a text with the hint it must give. An empty hint means that the text was read
// whole, with blanks inside or after the number ignored.
void EverydayUseTest::inputBoxTellsWhatItWasReadAs_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");
    QTest::newRow("plain number") << "50"
                                  << "";
    QTest::newRow("number and a blank") << "50 "
                                        << "";
    QTest::newRow("grouped digits") << "1 000"
                                    << "";
    // Blanks as a paste from a word processor or a web page brings them, which the calculation
    // skips too.
    QTest::newRow("number and a no-break space") << "50\u00A0"
                                                 << "";
    QTest::newRow("digits grouped by a narrow no-break space") << "1\u202F000\u202F"
                                                               << "";
    QTest::newRow("unit after a no-break space")
        << "50\u00A0Гц"
        << "Прочитано число 50, «\u2068Гц\u2069» не прочитано.";
    QTest::newRow("decimal comma")
        << "1,5"
        << "Прочитано число 1, «\u2068,5\u2069» не прочитано. Десятичный разделитель — точка.";
    // Reading stops at the comma, so the unread rest starts there and takes the unit with it.
    QTest::newRow("unit after a decimal comma")
        << "0,37 кВ"
        << "Прочитано число 0, «\u2068,37 кВ\u2069» не прочитано. Десятичный разделитель — точка.";
    QTest::newRow("unit") << "1 кВт"
                          << "Прочитано число 1, «\u2068кВт\u2069» не прочитано.";
    QTest::newRow("fraction") << "2.25x"
                              << "Прочитано число 2.25, «\u2068x\u2069» не прочитано.";
    QTest::newRow("empty") << ""
                           << "Пустое поле читается как 0.";
    QTest::newRow("letters")
        << "abc"
        << "Числа в начале поля нет, оно читается как 0: «\u2068abc\u2069» не прочитано.";
    QTest::newRow("Cyrillic")
        << "пятьдесят"
        << "Числа в начале поля нет, оно читается как 0: «\u2068пятьдесят\u2069» не "
           "прочитано.";
    // The sign is U+2212, not the ASCII hyphen-minus, so no number is found at all and the digits
    // after it count as unread too.
    QTest::newRow("Unicode minus")
        << "−50"
        << "Числа в начале поля нет, оно читается как 0: «\u2068−50\u2069» не прочитано. Минус "
           "набирается знаком «-».";
    // Of the 100 unread characters the hint quotes the first 24 and marks the cut with an
    // ellipsis.
    QTest::newRow("long rest") << "7" + QString(100, QLatin1Char('x'))
                               << "Прочитано число 7, «\u2068" + QString(24, QLatin1Char('x')) +
                                      "\u2069…» не прочитано.";
}

void EverydayUseTest::inputBoxTellsWhatItWasReadAs() {
    QFETCH(QString, text);
    QFETCH(QString, hint);
    TypeOver("Text5", "9"); // a hint that the text must replace
    Box("Text5")->selectAll();
    // Typing an empty text would send no key and leave the 9 in the box.
    if (text.isEmpty())
        QTest::keyClick(Box("Text5"), Qt::Key_Delete);
    else
        Type(Box("Text5"), text);
    // Makes sure that the keys put the row's exact text into the box before its hint is judged.
    QCOMPARE(Box("Text5")->text(), text);
    QCOMPARE(Box("Text5")->toolTip(), hint);
    // A screen reader gets the same hint through the box's accessible description.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Box("Text5"));
    QCOMPARE(accessible->text(QAccessible::Description), hint);
}

void EverydayUseTest::inputHintFollowsTypingInALongText() {
    // 1 << 20 is 1048576 zeros. Before a 5 they leave the value at 5, so the text is a plain
    // number and has no hint, however long it is.
    const QString digits(1 << 20, QLatin1Char('0'));
    Box("Text1")->setText(digits + QStringLiteral("5"));
    QCOMPARE(Box("Text1")->toolTip(), QString());
    Box("Text1")->setFocus();
    // Puts the caret at the end without selecting, so the two keys extend the text.
    Box("Text1")->end(false);
    QTest::keyClick(Box("Text1"), Qt::Key_Comma);
    QTest::keyClick(Box("Text1"), Qt::Key_5);
    QCOMPARE(
        Box("Text1")->toolTip(),
        QStringLiteral(
            "Прочитано число 5, «\u2068,5\u2069» не прочитано. Десятичный разделитель — точка."));
    // With the comma and the second 5 removed, the text is one whole number again and the hint
    // must go.
    QTest::keyClick(Box("Text1"), Qt::Key_Backspace);
    QTest::keyClick(Box("Text1"), Qt::Key_Backspace);
    QCOMPARE(Box("Text1")->toolTip(), QString());
}

void EverydayUseTest::resultBoxesTellHowTheyWereFormed() {
    Click();
    // Later results use the rounded speed: 3 × 370² = 410700 over 2 × 314 × 4 = 2512 gives
    // 163.495…, and 1000 ÷ 314 gives 3.184…. Both are shown cut to two decimals and then as the
    // whole number; 314 is exact and needs no note on rounding.
    const QStringList formulas{
        "ω = F × 6.28 ÷ p\n= 50 × 6.28 ÷ 1\n= 314 рад/с",
        "M = 3 × U² ÷ (2 × ω × X)\n= 3 × 370² ÷ (2 × 314 × 4)\n= 410700 ÷ 2512 = 163.49…, после "
        "округления 163 Н·м",
        "Mc = P ÷ ω\n= 1000 ÷ 314\n= 3.18…, после округления 3 Н·м"};
    const char* const results[] = {"Text6", "Text7", "Text8"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(Box(results[i])->toolTip().replace(QChar(0x00A0), QLatin1Char(' ')), formulas[i]);
        QCOMPARE(QAccessible::queryAccessibleInterface(Box(results[i]))
                     ->text(QAccessible::Description)
                     .replace(QChar(0x00A0), QLatin1Char(' ')),
                 formulas[i]);
    }
    // A rounding tie goes to the even neighbour, and the formula says so.
    TypeOver("Text2", "4");
    Click();
    QCOMPARE(
        Box("Text6")->toolTip().replace(QChar(0x00A0), QLatin1Char(' ')),
        QStringLiteral(
            "ω = F × 6.28 ÷ p\n= 50 × 6.28 ÷ 4\n= 78.5, после округления до чётного 78 рад/с"));
    // Typed over, or set by an assistive technology, a result box no longer claims a formula.
    TypeOver("Text7", "1");
    QCOMPARE(Box("Text7")->toolTip(), QString());
    SetAsAssistiveTechnologyDoes(Box("Text8"), QStringLiteral("2"));
    QCOMPARE(Box("Text8")->toolTip(), QString());
    // Text6 was not edited, so it must keep its explanation while the other two lose theirs.
    QCOMPARE(Box("Text6")->whatsThis().isEmpty(), false);
}

void EverydayUseTest::resultsTheRunDidNotReachTellNothing() {
    Click();
    // The speed is still 314, but 2 × 314 × 53 = 33284 exceeds 32767, so the run stops at Text7,
    // after Text6 has its result. The first run had filled all three hints; those of Text7 and
    // Text8 must not outlive it.
    TypeOver("Text4", "53");
    Click();
    QVERIFY(watcher_->Take());
    QVERIFY(Box("Text6")->toolTip().contains(QStringLiteral("314")));
    QCOMPARE(Box("Text7")->toolTip(), QString());
    QCOMPARE(Box("Text8")->toolTip(), QString());
}

void EverydayUseTest::resultsAreAnnouncedWithoutMovingTheFocus() {
    QWidget* announcement = form_->findChild<QWidget*>(QStringLiteral("Announcement"));
    QVERIFY(announcement);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(announcement);
    QCOMPARE(accessible->role(), QAccessible::Notification);
    // Qt drops an event filter when the filter object is destroyed, so this local counter leaves
    // nothing behind on the announcement.
    ShowCounter counter;
    announcement->installEventFilter(&counter);
    // The button is pressed from the keyboard with the focus on it, so a focus moved by the
    // announcement would show in the next check.
    Button()->setFocus();
    QTest::keyClick(Button(), Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), Button());
    QCOMPARE(counter.shows, 1);
    QVERIFY(announcement->isVisible());
    QCOMPARE(accessible->text(QAccessible::Name),
             QStringLiteral("Угловая скорость ротора 314, момент двигателя 163, момент "
                            "статической нагрузки 3"));
    QCOMPARE(announcement->size(), QSize(0, 0)); // nothing of it shows on the form
    // The second run gives the same results, yet it must cause a new Show event: an unchanged text
    // is no reason to stay silent.
    QTest::keyClick(Button(), Qt::Key_Space);    // every run is told, once
    QCOMPARE(counter.shows, 2);
}

void EverydayUseTest::messageIsAnAlertNamedByItsKind() {
    QWidget* announcement = form_->findChild<QWidget*>(QStringLiteral("Announcement"));
    ShowCounter counter;
    announcement->installEventFilter(&counter);
    // Zero pole pairs make the speed's divisor 0, so the run fails at its first step and has no
    // result to announce.
    TypeOver("Text2", "0");
    Click();
    const auto shown = watcher_->Take();
    QVERIFY(shown);
    QCOMPARE(shown->role, QAccessible::AlertMessage);
    QCOMPARE(shown->accessibleName, QStringLiteral("Деление на ноль."));
    // The description carries the full explanation, so a screen reader gets what the message
    // shows, the box's name included.
    QCOMPARE(shown->accessibleDescription, shown->informativeText);
    QVERIFY(shown->accessibleDescription.contains(QStringLiteral("«Число пар полюсов»")));
    QCOMPARE(counter.shows, 0); // a failed run is told by its message alone
}

void EverydayUseTest::editingShortcutsWorkOnTheRussianLayout() {
    // The steps build on one another: the copy leaves the selection in place for the cut, the undo
    // brings back what was cut, and the paste uses what the clipboard still holds.
    QLineEdit* box = Box("Text3");
    box->setFocus();
    CtrlRussianLetter(box, u'Ф'); // Ctrl+A
    QCOMPARE(box->selectedText(), QStringLiteral("370"));
    CtrlRussianLetter(box, u'С'); // Ctrl+C
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("370"));
    CtrlRussianLetter(box, u'Ч'); // Ctrl+X
    QCOMPARE(box->text(), QString());
    CtrlRussianLetter(box, u'Я'); // Ctrl+Z
    QCOMPARE(box->text(), QStringLiteral("370"));
    // Drops any selection and moves the caret to the end; pasted over a selected 370, the
    // clipboard's text would leave 370 and not 370370.
    box->end(false);
    CtrlRussianLetter(box, u'М'); // Ctrl+V
    QCOMPARE(box->text(), QStringLiteral("370370"));
}

QTEST_MAIN(EverydayUseTest)
#include "everyday_use_test.moc"
