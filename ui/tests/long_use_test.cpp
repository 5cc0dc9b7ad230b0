// Long use of the window: a box holding a megabyte edits and paints as any QLineEdit does, and
// one message box serves every error report, each with its own text.
#include "form1.h"
#include "form1_fixture.h"
#include "reference_look.h"
#include "text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {

const QString kMegabyteOfDigits(1 << 20, QLatin1Char('7'));

// Where fontconfig says how glyphs are drawn, the suite asks it for subpixel antialiasing; Qt's
// Windows platform follows the system's settings instead.
#ifdef Q_OS_WIN
constexpr bool kSubpixelAsked = false;
#else
constexpr bool kSubpixelAsked = true;
#endif

// The system's font configuration, with every font antialiased and its subpixels in RGB order,
// as many desktops set it. A font asks for greyscale through QFont::NoSubpixelAntialias.
void AskFontconfigForSubpixels() {
    static QTemporaryDir folder;
    QFile configuration(folder.filePath(QStringLiteral("fonts.conf")));
    if (!configuration.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(configuration.fileName()));
    configuration.write(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="no">/etc/fonts/fonts.conf</include>
  <match target="font">
    <edit name="rgba" mode="assign"><const>rgb</const></edit>
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
  </match>
</fontconfig>
)");
    qputenv("FONTCONFIG_FILE", QFile::encodeName(configuration.fileName()));
}

// Light text on a dark ground, as a dark colour scheme has it; greys, so that only subpixel
// antialiasing colours a glyph's edges.
QPalette DarkPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    return palette;
}

// Whether a box's glyphs have coloured edges, as subpixel antialiasing draws them: a pixel
// within the frame and its focus line whose red, green and blue differ.
bool HasColouredFringes(const QImage& box) {
    const QImage pixels = box.convertToFormat(QImage::Format_RGB32);
    const QRect inside = pixels.rect().adjusted(3, 3, -3, -3);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = pixels.pixel(x, y);
            if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))
                return true;
        }
    return false;
}

// A plain QLineEdit beside the box, at its size, holding the same text.
QLineEdit* PlainBeside(QLineEdit* box) {
    auto* plain = new QLineEdit(box->parentWidget());
    plain->setGeometry(box->geometry().translated(0, 400));
    plain->setMaxLength(box->maxLength());
    plain->setText(box->text());
    plain->show();
    return plain;
}

} // namespace

class LongUseTest : public Form1Fixture {
    Q_OBJECT

public:
    static void initMain() {
        Form1Fixture::initMain();
        if (kSubpixelAsked)
            AskFontconfigForSubpixels();
    }

private slots:
    void longTextEditsAsAnyText();
    void longTextLooksAsInAPlainLineEdit_data();
    void longTextLooksAsInAPlainLineEdit();
    void longTextFollowsTheApplicationStyle();
    void oneMessageBoxServesEveryReport();
};

void LongUseTest::longTextEditsAsAnyText() {
    QLineEdit* box = Box("Text1");
    QCOMPARE(QApplication::focusWidget(), box);
    QApplication::clipboard()->setText(kMegabyteOfDigits);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), kMegabyteOfDigits);
    QCOMPARE(box->cursorPosition(), kMegabyteOfDigits.size());
    QCOMPARE(box->maxLength(), std::numeric_limits<int>::max());

    QTest::keyClick(box, Qt::Key_5);
    QCOMPARE(box->text(), kMegabyteOfDigits + "5");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), kMegabyteOfDigits);

    QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(box->selectedText().size(), kMegabyteOfDigits.size());
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), kMegabyteOfDigits);
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), QString());
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), kMegabyteOfDigits);
}

// Fonts whose line heights and widths round differently: the desktops' defaults, and the
// reference font; in greyscale and, where the suite can ask for it, subpixel antialiasing; dark
// text on a light ground and light on a dark one.
void LongUseTest::longTextLooksAsInAPlainLineEdit_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("subpixel");
    QTest::addColumn<bool>("dark");
    QTest::newRow("DejaVu Sans 9") << "DejaVu Sans" << 9 << false << false;
    QTest::newRow("Noto Sans 9") << "Noto Sans" << 9 << false << false;
    QTest::newRow("Noto Sans 10") << "Noto Sans" << 10 << false << false;
    QTest::newRow("Cantarell 11") << "Cantarell" << 11 << false << false;
    QTest::newRow("DejaVu Sans 9, dark") << "DejaVu Sans" << 9 << false << true;
    if (!kSubpixelAsked)
        return;
    QTest::newRow("DejaVu Sans 9, subpixel") << "DejaVu Sans" << 9 << true << false;
    QTest::newRow("Noto Sans 10, subpixel, dark") << "Noto Sans" << 10 << true << true;
}

// The box paints a long text from a picture and draws the cursor itself; what it shows, with the
// cursor on and off, is what a plain QLineEdit shows in the same state.
void LongUseTest::longTextLooksAsInAPlainLineEdit() {
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(bool, subpixel);
    QFETCH(bool, dark);
    QFont font = reference_look::Font(family, points);
    if (!subpixel)
        font.setStyleStrategy(QFont::NoSubpixelAntialias);
    const QString unavailable = reference_look::Unavailable(font);
    QVERIFY2(unavailable.isEmpty(), qPrintable(unavailable));
    auto* box = qobject_cast<ui::TextBox*>(Box("Text1"));
    QVERIFY(box);
    if (dark)
        QApplication::setPalette(DarkPalette());
    QApplication::setFont(font); // font and palette reach the window from the event loop
    QTRY_COMPARE(box->font(), font);
    QTRY_COMPARE(box->palette().base().color(), QApplication::palette().base().color());
    box->setText(kMegabyteOfDigits + "0123456789");
    QLineEdit* plain = PlainBeside(box);

    // A plain QLineEdit shows its cursor right after a key, then blinks.
    plain->setFocus();
    QTest::keyClick(plain, Qt::Key_End);
    const QImage cursorOn = plain->grab().toImage();
    QCOMPARE(HasColouredFringes(cursorOn), subpixel);
    QImage cursorOff;
    QTRY_VERIFY((cursorOff = plain->grab().toImage()) != cursorOn);

    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    QTRY_VERIFY(box->PaintsFromPicture());
    QTRY_COMPARE(box->grab().toImage(), cursorOn);
    QTRY_COMPARE(box->grab().toImage(), cursorOff);
    QVERIFY(box->PaintsFromPicture());

    // Without focus neither shows a cursor, and the frame, drawn as it is now, says so. The
    // picture serves at once: the megabyte is not laid out again for a change of the frame.
    Box("Text2")->setFocus();
    QVERIFY(box->PaintsFromPicture());
    QCOMPARE(box->grab().toImage(), plain->grab().toImage());
}

// A style set while the program runs reaches a box that paints from its picture as it reaches
// any other widget.
void LongUseTest::longTextFollowsTheApplicationStyle() {
    auto* box = qobject_cast<ui::TextBox*>(Box("Text1"));
    QVERIFY(box);
    box->setText(kMegabyteOfDigits);
    QLineEdit* plain = PlainBeside(box);
    Box("Text2")->setFocus();
    QTRY_VERIFY(box->PaintsFromPicture());
    const QImage fusion = plain->grab().toImage();

    QApplication::setStyle(QStringLiteral("Windows"));
    QVERIFY(plain->grab().toImage() != fusion);
    QTRY_VERIFY(box->PaintsFromPicture());
    QCOMPARE(box->grab().toImage(), plain->grab().toImage());
}

void LongUseTest::oneMessageBoxServesEveryReport() {
    const struct {
        const char* inputs[5];
        const char* message;
    } reports[] = {
        {{"50", "0", "370", "4", "1000"}, "Деление на ноль."},
        {{"40000", "1", "370", "4", "1000"}, "Переполнение."},
        {{"50", "0", "370", "4", "1000"}, "Деление на ноль."},
        {{"50", "1", "370", "53", "1000"}, "Переполнение."},
    };
    const QMessageBox* first = nullptr;
    QStringList explanations;
    for (const auto& report : reports) {
        int i = 0;
        for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5"})
            Box(name)->setText(report.inputs[i++]);
        Click();
        const auto shown = watcher_->Take();
        QVERIFY(shown);
        QCOMPARE(shown->text, QString::fromUtf8(report.message));
        QCOMPARE(shown->title, form_->windowTitle());
        QVERIFY(!shown->informativeText.isEmpty());
        explanations << shown->informativeText;
        QVERIFY(shown->overWindow);
        const auto boxes = form_->findChildren<QMessageBox*>();
        QCOMPARE(boxes.size(), 1);
        if (!first)
            first = boxes.front();
        QCOMPARE(boxes.front(), first);
        QVERIFY(!first->isVisible());
    }
    // Each report explains itself, not the one before: the same inputs, the same explanation.
    QCOMPARE(explanations[2], explanations[0]);
    QVERIFY(explanations[1] != explanations[0]);
    QVERIFY(explanations[3] != explanations[2]);
}

QTEST_MAIN(LongUseTest)
#include "long_use_test.moc"
