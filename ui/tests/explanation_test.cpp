// What the boxes explain reaches every user, not only one whose mouse rests on a box: a mark in
// an input box not read whole, which shows the hint when clicked or tapped; Shift+F1 from the
// keyboard; a long press of a finger. Escape closes the explanation and the focus stays.
#include "form1.h"
#include "form1_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QPointingDevice>
#include <QStyleHints>
#include <QTextLayout>
#include <QToolButton>
#include <QWhatsThis>
#include <QtTest>

namespace {

const QString kCommaHint = QStringLiteral(
    "Прочитано число 1, «\u2068,5\u2069» не прочитано. Десятичный разделитель — точка.");

// The explanation shown beside a box, in the window Qt shows «what is this» texts in.
QWidget* ShownExplanation() {
    QWidget* popup = QApplication::activePopupWidget();
    return popup && popup->inherits("QWhatsThat") ? popup : nullptr;
}

QString ShownText() {
    const QWidget* shown = ShownExplanation();
    return shown ? QAccessible::queryAccessibleInterface(const_cast<QWidget*>(shown))
                       ->text(QAccessible::Name)
                       .replace(QChar(0x00A0), QLatin1Char(' '))
                 : QString();
}

// Beside the box: just below or just above it, over part of its width.
bool IsBeside(const QWidget* shown, const QWidget* box) {
    const QRect explanation = shown->frameGeometry();
    const QRect boxOnScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
    const bool below =
        explanation.top() >= boxOnScreen.bottom() && explanation.top() - boxOnScreen.bottom() <= 8;
    const bool above =
        explanation.bottom() <= boxOnScreen.top() && boxOnScreen.top() - explanation.bottom() <= 8;
    return (below || above) && explanation.left() < boxOnScreen.right() &&
           explanation.right() > boxOnScreen.left();
}

// The mark in a box: the one tool button Qt places at the box's end for its action.
QToolButton* MarkIn(const QLineEdit* box) {
    for (QToolButton* button : box->findChildren<QToolButton*>())
        if (button->isVisibleTo(box))
            return button;
    return nullptr;
}

// Where the cursor stands before each character of the text, laid out on one line as the widget
// lays out its text: its font, its direction.
QList<qreal> CursorPositions(const QString& text, const QWidget* widget) {
    QTextLayout layout(text, widget->font());
    QTextOption option;
    option.setTextDirection(widget->layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(text.size());
    layout.endLayout();
    QList<qreal> positions;
    for (int i = 0; i < text.size(); ++i)
        positions << line.cursorToX(i);
    return positions;
}

} // namespace

class ExplanationTest : public Form1Fixture {
    Q_OBJECT

private slots:
    void markShowsWhileTheBoxIsNotReadWhole_data();
    void markShowsWhileTheBoxIsNotReadWhole();
    void clickOnTheMarkShowsTheHint();
    void rightToLeftTextLeavesTheSentenceLeftToRight_data();
    void rightToLeftTextLeavesTheSentenceLeftToRight();
    void shiftF1ShowsTheExplanation_data();
    void shiftF1ShowsTheExplanation();
    void shiftF1ShowsNothingWhereThereIsNothingToTell();
    void longPressOfAFingerShowsTheExplanation();
    void tapAndMouseHoldShowNothing();

private:
    void SetText(const char* box, const QString& text) {
        Box(box)->setFocus();
        Box(box)->selectAll();
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, Box(box), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        if (text.isEmpty())
            QTest::keyClick(Box(box), Qt::Key_Delete);
        QCOMPARE(Box(box)->text(), text);
    }

    // A finger, held for as long as the test's short press and hold.
    QPointingDevice* Finger() {
        QGuiApplication::styleHints()->setMousePressAndHoldInterval(kHold);
        static QPointingDevice* finger = QTest::createTouchDevice();
        return finger;
    }
    static constexpr int kHold = 200;
};

void ExplanationTest::markShowsWhileTheBoxIsNotReadWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("marked");
    QTest::newRow("decimal comma") << "1,5" << true;
    QTest::newRow("decimal point") << "1.5" << false;
    QTest::newRow("number and blanks") << " 1.5 " << false;
    QTest::newRow("number and a no-break space") << "50\u00A0" << false;
    QTest::newRow("unit") << "50 Гц" << true;
    QTest::newRow("unit after a no-break space") << "50\u00A0Гц" << true;
    QTest::newRow("empty") << "" << true;
}

void ExplanationTest::markShowsWhileTheBoxIsNotReadWhole() {
    QFETCH(QString, text);
    QFETCH(bool, marked);
    QLineEdit* box = Box("Text2");
    const QRect place = box->geometry();
    QVERIFY(!MarkIn(box)); // "1", as the form starts
    SetText("Text2", text);
    QCOMPARE(box->geometry(), place);
    QToolButton* mark = MarkIn(box);
    QCOMPARE(mark != nullptr, marked);
    if (!mark)
        return;
    // Inside the box at its right end; the text stops short of it.
    QVERIFY(box->rect().contains(mark->geometry()));
    QVERIFY(mark->geometry().left() > box->width() / 2);
    // A text longer than the box scrolls, and its end stops short of the mark.
    QTest::keyClicks(box, QString(40, QLatin1Char('x')));
    QVERIFY(mark->isVisibleTo(box));
    box->repaint(); // where QLineEdit scrolls its text
    const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY2(cursor.center().x() < mark->geometry().left(),
             qPrintable(QStringLiteral("the cursor reaches %1, the mark starts at %2")
                            .arg(cursor.center().x())
                            .arg(mark->geometry().left())));
    // Named for screen readers, as a part of the box, whose description keeps the hint.
    QAccessibleInterface* accessibleBox = QAccessible::queryAccessibleInterface(box);
    QAccessibleInterface* accessibleMark = QAccessible::queryAccessibleInterface(mark);
    QCOMPARE(accessibleMark->text(QAccessible::Name), QStringLiteral("Поле прочитано не целиком"));
    QCOMPARE(accessibleMark->parent()->object(), box);
    QVERIFY(!accessibleBox->text(QAccessible::Description).isEmpty());
    QCOMPARE(mark->focusPolicy(), Qt::NoFocus); // the tab order is the form's
    // Corrected, the box loses its mark.
    SetText("Text2", QStringLiteral("2"));
    QVERIFY(!MarkIn(box));
}

void ExplanationTest::clickOnTheMarkShowsTheHint() {
    SetText("Text2", QStringLiteral("1,5"));
    QToolButton* mark = MarkIn(Box("Text2"));
    QVERIFY(mark);
    QTest::mouseClick(mark, Qt::LeftButton);
    QTRY_VERIFY(ShownExplanation());
    QCOMPARE(ShownText(), kCommaHint);
    QVERIFY(IsBeside(ShownExplanation(), Box("Text2")));
    QTest::keyClick(ShownExplanation(), Qt::Key_Escape);
    QTRY_VERIFY(!ShownExplanation());
    QCOMPARE(QApplication::focusWidget(), Box("Text2"));
    QCOMPARE(Box("Text2")->text(), QStringLiteral("1,5"));
}

void ExplanationTest::rightToLeftTextLeavesTheSentenceLeftToRight_data() {
    QTest::addColumn<QString>("unread");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("right-to-left override")
        << QStringLiteral("\u202Eабв") << QStringLiteral("\u2068\u202Eабв\u2069");
    QTest::newRow("pop isolate, then an override")
        << QStringLiteral("\u2069\u202Eабв") << QStringLiteral("\u2068\u202Eабв\u2069");
    QTest::newRow("override in a text cut short")
        << QStringLiteral("\u202E") + QString(30, QChar(u'я'))
        << QStringLiteral("\u2068\u202E") + QString(23, QChar(u'я')) + QStringLiteral("\u2069…");
}

// The unread text is the user's, and what it opens ends with the quote: the hint's own words
// after it stay in their order, left to right.
void ExplanationTest::rightToLeftTextLeavesTheSentenceLeftToRight() {
    QFETCH(QString, unread);
    QFETCH(QString, quoted);
    SetText("Text2", QStringLiteral("50") + unread);
    const QString ending = QStringLiteral("» не прочитано.");
    const QString hint = QStringLiteral("Прочитано число 50, «") + quoted + ending;
    QCOMPARE(Box("Text2")->toolTip(), hint);
    QCOMPARE(QAccessible::queryAccessibleInterface(Box("Text2"))->text(QAccessible::Description),
             hint);
    QTest::mouseClick(MarkIn(Box("Text2")), Qt::LeftButton);
    QTRY_VERIFY(ShownExplanation());
    QCOMPARE(ShownText(), hint);
    const QList<qreal> x = CursorPositions(hint, ShownExplanation());
    const qsizetype words = hint.size() - ending.size() + 1; // after the closing quote
    for (qsizetype i = words; i + 1 < hint.size(); ++i)
        QVERIFY2(x[i] < x[i + 1], qPrintable(QStringLiteral("«%1» at %2, «%3» at %4")
                                                 .arg(hint[i])
                                                 .arg(x[i])
                                                 .arg(hint[i + 1])
                                                 .arg(x[i + 1])));
    // The quoted text stands before them.
    for (qsizetype i = 0; i < words; ++i)
        QVERIFY2(x[i] <= x[words], qPrintable(QStringLiteral("«%1» at %2, after «%3» at %4")
                                                  .arg(hint[i])
                                                  .arg(x[i])
                                                  .arg(hint[words])
                                                  .arg(x[words])));
}

void ExplanationTest::shiftF1ShowsTheExplanation_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("explanation");
    QTest::newRow("an input with a decimal comma") << "Text2" << kCommaHint;
    QTest::newRow("the motor's torque after a run")
        << "Text7"
        << "M = 3 × U² ÷ (2 × ω × X)\n= 3 × 1370² ÷ (2 × 314 × 4)\n= 5630700 ÷ 2512 = 2241.52…, "
           "после округления 2242 Н·м";
}

void ExplanationTest::shiftF1ShowsTheExplanation() {
    QFETCH(QString, box);
    QFETCH(QString, explanation);
    SetText("Text2", QStringLiteral("1,5"));
    SetText("Text3", QStringLiteral("1370"));
    Click();
    Box(box)->setFocus();
    QTest::keyClick(Box(box), Qt::Key_F1, Qt::ShiftModifier);
    QTRY_VERIFY(ShownExplanation());
    QCOMPARE(ShownText(), explanation);
    QVERIFY(IsBeside(ShownExplanation(), Box(box)));
    QTest::keyClick(ShownExplanation(), Qt::Key_Escape);
    QTRY_VERIFY(!ShownExplanation());
    QCOMPARE(QApplication::focusWidget(), Box(box));
}

void ExplanationTest::shiftF1ShowsNothingWhereThereIsNothingToTell() {
    // A plain number, and a result before any run.
    for (const char* box : {"Text1", "Text6"}) {
        Box(box)->setFocus();
        QTest::keyClick(Box(box), Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY2(!ShownExplanation(), box);
    }
}

void ExplanationTest::longPressOfAFingerShowsTheExplanation() {
    Click();
    for (const char* name : {"Text6", "Text2"}) {
        if (QLatin1String(name) == QLatin1String("Text2"))
            SetText("Text2", QStringLiteral("1,5"));
        QLineEdit* box = Box(name);
        const QPoint middle = box->mapTo(form_.get(), box->rect().center());
        QTest::touchEvent(form_.get(), Finger()).press(0, middle, form_.get());
        QTRY_VERIFY2(ShownExplanation(), name);
        QTest::touchEvent(form_.get(), Finger()).release(0, middle, form_.get());
        QCOMPARE(ShownText().isEmpty(), false);
        QCOMPARE(ShownText(), box->whatsThis().replace(QChar(0x00A0), QLatin1Char(' ')));
        QVERIFY(IsBeside(ShownExplanation(), box));
        // The finger lifted, the explanation stays until the next tap.
        QTest::qWait(2 * kHold);
        QVERIFY(ShownExplanation());
        QWhatsThis::hideText();
        QTRY_VERIFY(!ShownExplanation());
    }
}

void ExplanationTest::tapAndMouseHoldShowNothing() {
    Click();
    QLineEdit* box = Box("Text6");
    const QPoint middle = box->mapTo(form_.get(), box->rect().center());
    // A tap puts the cursor in the box, and nothing more.
    QTest::touchEvent(form_.get(), Finger()).press(0, middle, form_.get());
    QTest::touchEvent(form_.get(), Finger()).release(0, middle, form_.get());
    QTest::qWait(2 * kHold);
    QVERIFY(!ShownExplanation());
    QCOMPARE(QApplication::focusWidget(), box);
    // A mouse held still may be about to select: it has the tooltip.
    QTest::mousePress(box, Qt::LeftButton, {}, box->rect().center());
    QTest::qWait(2 * kHold);
    QVERIFY(!ShownExplanation());
    QTest::mouseRelease(box, Qt::LeftButton, {}, box->rect().center());
}

QTEST_MAIN(ExplanationTest)
#include "explanation_test.moc"
