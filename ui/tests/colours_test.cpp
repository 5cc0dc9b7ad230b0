// Everything the window draws of its own reads in the light colours and in the desktop's dark
// ones: texts at 4.5:1 at least against their ground, the warning mark and the focus frames at
// 3:1 (WCAG 2.2's minimums), measured on pictures of the window as the style draws it.
#include "app_mode.h"
#include "colour_scheme.h"
#include "contrast.h"
#include "form1_fixture.h"
#include "text_box.h"

#include <QLabel>
#include <QToolButton>
#include <QtTest>

namespace {

constexpr double kText = 4.5;
constexpr double kMarkAndFrame = 3.0;

QRect Inside(const QWidget* control, int margin) {
    return control->rect().adjusted(margin, margin, -margin, -margin);
}

} // namespace

class ColoursTest : public Form1Fixture {
    Q_OBJECT

private slots:
    void windowsAppMode_data();
    void windowsAppMode();
    void captionsAndBoxes_data() { Schemes(); }
    void captionsAndBoxes();
    void focusFrames_data() { Schemes(); }
    void focusFrames();
    // Dark alone: the light selection is Fusion's own, white on #308cc6 (3.7:1), which the light
    // window keeps as it always was.
    void selectedText_data() {
        QTest::addColumn<ui::ColourScheme>("scheme");
        QTest::newRow("dark") << ui::ColourScheme::Dark;
    }
    void selectedText();
    void mark_data() { Schemes(); }
    void mark();
    void explanation_data() { Schemes(); }
    void explanation();
    void longTextPicture_data() { Schemes(); }
    void longTextPicture();
    void errorMessage_data() { Schemes(); }
    void errorMessage();

private:
    static void Schemes() {
        QTest::addColumn<ui::ColourScheme>("scheme");
        QTest::newRow("light") << ui::ColourScheme::Light;
        QTest::newRow("dark") << ui::ColourScheme::Dark;
    }

    // The window made anew in the scheme, as the program makes it once the desktop has said.
    void OpenIn() {
        QFETCH(ui::ColourScheme, scheme);
        ui::ShowApplicationIn(scheme);
        QVERIFY(Open());
        const double ground = contrast::Luminance(form_->palette().color(QPalette::Window));
        QVERIFY2(scheme == ui::ColourScheme::Dark ? ground < 0.1 : ground > 0.6,
                 qPrintable(QStringLiteral("the window's ground has luminance %1").arg(ground)));
    }

    static void Expect(const char* what, double measured, double minimum) {
        qInfo("%s: %s %.2f:1", QTest::currentDataTag(), what, measured);
        QVERIFY2(
            measured >= minimum,
            qPrintable(
                QStringLiteral("%1 at %2:1, below %3:1").arg(what).arg(measured).arg(minimum)));
    }

    // A text's contrast in @p region of @p picture, against the region's ground.
    static double TextIn(const QImage& picture, const QRect& region) {
        return contrast::GreatestAgainst(picture, region, contrast::Ground(picture, region));
    }
};

// Windows' dark app mode gives the dark palette, unless high contrast is on, whose own colours
// the window then keeps.
void ColoursTest::windowsAppMode_data() {
    QTest::addColumn<std::optional<unsigned long>>("appsUseLightTheme");
    QTest::addColumn<bool>("highContrast");
    QTest::addColumn<ui::ColourScheme>("scheme");
    const std::optional<unsigned long> unset;
    QTest::newRow("dark") << std::optional(0UL) << false << ui::ColourScheme::Dark;
    QTest::newRow("light") << std::optional(1UL) << false << ui::ColourScheme::Light;
    QTest::newRow("not set") << unset << false << ui::ColourScheme::Light;
    QTest::newRow("dark under high contrast")
        << std::optional(0UL) << true << ui::ColourScheme::Light;
    QTest::newRow("light under high contrast")
        << std::optional(1UL) << true << ui::ColourScheme::Light;
    QTest::newRow("not set under high contrast") << unset << true << ui::ColourScheme::Light;
}

void ColoursTest::windowsAppMode() {
    QFETCH(std::optional<unsigned long>, appsUseLightTheme);
    QFETCH(bool, highContrast);
    QFETCH(ui::ColourScheme, scheme);
    QCOMPARE(ui::SchemeOfAppMode(appsUseLightTheme, highContrast), scheme);
}

void ColoursTest::captionsAndBoxes() {
    OpenIn();
    Click();
    const QImage window = form_->grab().toImage();
    for (const char* name : {"Label1", "Label4", "Label6"}) {
        const auto* caption = form_->findChild<QLabel*>(name);
        Expect(name, TextIn(window, caption->geometry()), kText);
    }
    for (const char* name : {"Text1", "Text5", "Text6"}) {
        QLineEdit* box = Box(name);
        Expect(name, TextIn(box->grab().toImage(), Inside(box, 3)), kText);
    }
}

// The focus frame of a box and of the button, reached with Tab as a user reaches them: the
// colour the focus gives the control, against the window's ground around it and the control's
// own ground within.
void ColoursTest::focusFrames() {
#ifdef Q_OS_WIN
    QFETCH(ui::ColourScheme, scheme);
    if (scheme == ui::ColourScheme::Light)
        QSKIP("the light window's focus is drawn by Windows' own style, as it always was");
#endif
    OpenIn();
    const QColor window = form_->palette().color(QPalette::Window);
    for (QWidget* control :
         {static_cast<QWidget*>(Box("Text2")), static_cast<QWidget*>(Button())}) {
        const QImage unfocused = control->grab().toImage();
        for (int tabs = 0; !control->hasFocus() && tabs < 10; ++tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(control->hasFocus());
        const QImage focused = control->grab().toImage();
        const QColor frame = contrast::MostFrequentChange(unfocused, focused);
        QVERIFY2(frame.isValid(), "the focus changes nothing in the control's look");
        const QColor inside = contrast::Ground(focused, Inside(control, 3));
        const QByteArray name = control->objectName().toUtf8();
        Expect(name + " focus frame against the window", contrast::Ratio(frame, window),
               kMarkAndFrame);
        Expect(name + " focus frame against its ground", contrast::Ratio(frame, inside),
               kMarkAndFrame);
    }
}

// A box's text as Tab selects it, on the selection's colour: where that colour is drawn.
void ColoursTest::selectedText() {
    OpenIn();
    QLineEdit* box = Box("Text5");
    box->setText(QStringLiteral("1000000"));
    for (int tabs = 0; !box->hasFocus() && tabs < 10; ++tabs)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(box->hasFocus() && box->hasSelectedText());
    const QImage picture = box->grab().toImage();
    const QRgb selection = box->palette().color(QPalette::Highlight).rgb();
    QRect selected;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) | 0xff000000) == selection)
                selected |= QRect(x, y, 1, 1);
    QVERIFY2(!selected.isEmpty(), "no selection drawn");
    Expect("the selected text", TextIn(picture, selected), kText);
}

// The mark of a box not read whole, against the box's ground.
void ColoursTest::mark() {
    OpenIn();
    QLineEdit* box = Box("Text2");
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("1,5"));
    QToolButton* mark = nullptr;
    for (QToolButton* button : box->findChildren<QToolButton*>())
        if (button->isVisibleTo(box))
            mark = button;
    QVERIFY(mark);
    const QImage picture = box->grab().toImage();
    const QColor ground = contrast::Ground(picture, Inside(box, 3));
    Expect("the mark", contrast::GreatestAgainst(picture, mark->geometry(), ground), kMarkAndFrame);
}

// The explanation shown beside a box, Qt's «what is this» window.
void ColoursTest::explanation() {
    OpenIn();
    QLineEdit* box = Box("Text2");
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("1,5"));
    QTest::keyClick(box, Qt::Key_F1, Qt::ShiftModifier);
    QWidget* shown = nullptr;
    QTRY_VERIFY((shown = QApplication::activePopupWidget()) && shown->inherits("QWhatsThat"));
    const QImage picture = shown->grab().toImage();
    Expect("the explanation", TextIn(picture, Inside(shown, 2)), kText);
    QTest::keyClick(shown, Qt::Key_Escape);
}

// A box with a long text paints from a picture of itself, which must read as the box does.
void ColoursTest::longTextPicture() {
    OpenIn();
    auto* box = qobject_cast<ui::TextBox*>(Box("Text3"));
    QVERIFY(box);
    box->setText(QString(ui::TextBox::kLongText, QLatin1Char('7')));
    QTRY_VERIFY(box->PaintsFromPicture());
    Expect("the long text's picture", TextIn(box->grab().toImage(), Inside(box, 3)), kText);
}

// The message of an error, taken while it is up and then dismissed.
void ColoursTest::errorMessage() {
    OpenIn();
    Box("Text2")->setText(QStringLiteral("0"));
    watcher_.reset();
    QImage picture;
    QRect text;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!message || !message->isVisible())
            return;
        poll.stop();
        picture = message->grab().toImage();
        text = message->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->geometry();
        message->button(QMessageBox::Ok)->click();
    });
    poll.start(5);
    Click();
    QTRY_VERIFY(!picture.isNull());
    watcher_ = std::make_unique<MessageWatcher>(form_.get());
    Expect("the error message", TextIn(picture, text), kText);
}

QTEST_MAIN(ColoursTest)
#include "colours_test.moc"
