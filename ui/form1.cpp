#include "form1.h"

#include "calc/conversions.h"
#include "calc/motor.h"
#include "caption_fit.h"
#include "error_report.h"
#include "text_box.h"
#include "twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <limits>
#include <string>

namespace {

// Names a control after its place in the form and puts it where the twips say.
void Place(QWidget* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(QLatin1String(name));
    control->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                         TwipsToPixels(height));
}

} // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Торвелин."));
    setFixedSize(TwipsToPixels(9720), TwipsToPixels(6930));

    // Created in tab order: the button sits between the third input and the fourth.
    Text1 = AddTextBox("Text1", 360, 360, 1215, 495, QStringLiteral("50"));
    Text2 = AddTextBox("Text2", 360, 1080, 1215, 495, QStringLiteral("1"));
    Text3 = AddTextBox("Text3", 360, 1800, 1215, 495, QStringLiteral("370"));
    Command1 = new QPushButton(QStringLiteral("Вычислить"), this);
    Place(Command1, "Command1", 360, 3960, 1695, 615);
    // Neither default nor auto-default: Enter in a text box must not calculate.
    Command1->setAutoDefault(false);
    Command1->setDefault(false);
    Text4 = AddTextBox("Text4", 360, 2520, 1215, 495, QStringLiteral("4"));
    Text5 = AddTextBox("Text5", 360, 3240, 1215, 495, QStringLiteral("1000"));
    Text6 = AddTextBox("Text6", 4560, 240, 1455, 615);
    Text7 = AddTextBox("Text7", 4560, 1080, 1455, 615);
    AddLabel("Label1", 1680, 360, 1335, 375, QStringLiteral("Частота тока."), Text1);
    AddLabel("Label2", 1680, 1080, 1455, 375, QStringLiteral("Число пар полюсов."), Text2);
    AddLabel("Label3", 1680, 1800, 1575, 375, QStringLiteral("Нпряжение на обмотке статора."),
             Text3);
    AddLabel("Label4", 1680, 2520, 2415, 495,
             QStringLiteral("Приведённое индуктивное сопротивление двигателя."), Text4);
    AddLabel("Label5", 6120, 1080, 2055, 615, QStringLiteral(" Момент двигателя."), Text7);
    AddLabel("Label6", 6120, 240, 2055, 615, QStringLiteral("Угловая скорость ротора."), Text6);
    Text8 = AddTextBox("Text8", 4560, 1920, 1455, 615);
    AddLabel("Label7", 1680, 3240, 2295, 495, QStringLiteral("Максимальная мощность двигаптеля."),
             Text5);
    AddLabel("Label8", 6120, 1920, 2055, 495, QStringLiteral("Момент статической нагрузки."),
             Text8);

    const std::array<QWidget*, 9> tabOrder{Text1, Text2, Text3, Command1, Text4,
                                           Text5, Text6, Text7, Text8};
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // The captions are laid out once all controls stand where they belong.
    const auto controls = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QLabel* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        FitCaption(label, controls);

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    Text1->setFocus();
}

QLineEdit* Form1::AddTextBox(const char* name, int left, int top, int width, int height,
                             const QString& text) {
    auto* box = new TextBox(text, this);
    Place(box, name, left, top, width, height);
    // The boxes have no length limit; QLineEdit would cut a paste at 32767 characters.
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

QLabel* Form1::AddLabel(const char* name, int left, int top, int width, int height,
                        const QString& caption, QLineEdit* names) {
    auto* label = new QLabel(caption, this);
    Place(label, name, left, top, width, height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    // Plain text: a caption is never markup, and has no access key.
    label->setTextFormat(Qt::PlainText);
    // The buddy gives the box its accessible name: screen readers announce it by its caption.
    label->setBuddy(names);
    return label;
}

void Form1::keyPressEvent(QKeyEvent* event) {
    // A push button outside a dialog takes only Space; Enter on the focused button presses it
    // too. Enter in a text box reaches here as well and does nothing.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == Command1) {
        Command1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form1::Command1_Click() {
    const std::array<std::string, 5> texts{Text1->text().toStdString(), Text2->text().toStdString(),
                                           Text3->text().toStdString(), Text4->text().toStdString(),
                                           Text5->text().toStdString()};
    const std::array<QLineEdit*, 3> outputs{Text6, Text7, Text8};
    std::size_t written = 0;
    try {
        calc::Calculate({texts[0], texts[1], texts[2], texts[3], texts[4]},
                        [&](calc::Output box, const std::string& text) {
                            const auto index = static_cast<std::size_t>(box);
                            outputs[index]->setText(QString::fromStdString(text));
                            written = index + 1;
                        });
    } catch (const calc::CalculationError& error) {
        // The window goes on after the report, so no box may keep a result of earlier inputs.
        for (std::size_t i = written; i < outputs.size(); ++i)
            outputs[i]->clear();
        ReportCalculationError(this, error.kind());
    }
}
