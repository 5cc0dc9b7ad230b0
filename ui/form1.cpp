#include "form1.h"

#include "announcement.h"
#include "box_explanation.h"
#include "box_keys.h"
#include "calc/motor.h"
#include "error_report.h"
#include "screen_fit.h"
#include "text_box.h"
#include "twips_layout.h"
#include "words/captions.h"
#include "words/decimal.h"
#include "words/failure_sentence.h"
#include "words/kept_together.h"
#include "words/read_hint.h"
#include "words/result_formula.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStringList>

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace {

// A top-level QWidget is announced to screen readers as a bare client area ("filler"); Form1 is
// the program's main window, announced as a frame with its title.
QAccessibleInterface* Form1Accessible(const QString& className, QObject* object) {
    if (className == QLatin1String("Form1") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

// A control's name in the form and where it stands, in twips.
struct Placed {
    const char* name;
    QRect twips;
};

// The form's boxes in tab order: the quantity each holds, the example it starts with, and where
// it and the label that gives its caption stand. The captions are words/captions.h's, as the form
// has always shown them, misspellings included.
struct FormBox {
    std::variant<calc::Input, calc::Output> quantity;
    const char* example;
    Placed box;
    Placed label;
};
using enum calc::Input;
using enum calc::Output;
constexpr std::array<FormBox, 8> kBoxes{{
    {Frequency, "50", {"Text1", {360, 360, 1215, 495}}, {"Label1", {1680, 360, 1335, 375}}},
    {PolePairs, "1", {"Text2", {360, 1080, 1215, 495}}, {"Label2", {1680, 1080, 1455, 375}}},
    {StatorVoltage, "370", {"Text3", {360, 1800, 1215, 495}}, {"Label3", {1680, 1800, 1575, 375}}},
    {Reactance, "4", {"Text4", {360, 2520, 1215, 495}}, {"Label4", {1680, 2520, 2415, 495}}},
    {MaxPower, "1000", {"Text5", {360, 3240, 1215, 495}}, {"Label7", {1680, 3240, 2295, 495}}},
    {RotorSpeed, "", {"Text6", {4560, 240, 1455, 615}}, {"Label6", {6120, 240, 2055, 615}}},
    {MotorTorque, "", {"Text7", {4560, 1080, 1455, 615}}, {"Label5", {6120, 1080, 2055, 615}}},
    {LoadTorque, "", {"Text8", {4560, 1920, 1455, 615}}, {"Label8", {6120, 1920, 2055, 495}}},
}};

template <typename... Visitors> struct Overloaded : Visitors... { using Visitors::operator()...; };
// Spelled out for compilers without class template argument deduction for aggregates (clang 14).
template <typename... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

template <typename Quantity> std::size_t Index(Quantity quantity) {
    return static_cast<std::size_t>(quantity);
}

QString LabelCaption(std::variant<calc::Input, calc::Output> quantity) {
    const std::string_view caption = std::visit(
        Overloaded{[](calc::Input input) { return words::kInputCaptions[Index(input)]; },
                   [](calc::Output output) { return words::kOutputCaptions[Index(output)]; }},
        quantity);
    return QString::fromUtf8(caption);
}

} // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    [[maybe_unused]] static const bool accessibleAsWindow =
        (QAccessible::installFactory(Form1Accessible), true);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(words::kWindowTitle));
    layout_.SetFormSize(QSize(9720, 6930));
    // The results and their captions; on a narrow screen they go below the inputs and the button.
    layout_.SetSecondColumn(4560);

    for (const FormBox& row : kBoxes) {
        QLineEdit* box = AddTextBox(row.box.name, row.box.twips, row.example);
        AddLabel(row.label.name, row.label.twips, LabelCaption(row.quantity), box);
        std::visit(Overloaded{[&](calc::Input input) { inputBoxes_[Index(input)] = box; },
                              [&](calc::Output output) { resultBoxes_[Index(output)] = box; }},
                   row.quantity);
    }
    Command1 = new QPushButton(QString::fromUtf8(words::kCalculateCaption), this);
    Place(Command1, "Command1", QRect(360, 3960, 1695, 615));
    // Neither default nor auto-default: Enter in a text box must not calculate.
    Command1->setAutoDefault(false);
    Command1->setDefault(false);
    // The button sits between the third input and the fourth, as users of the form know it.
    setTabOrder(inputBoxes_[Index(calc::Input::StatorVoltage)], Command1);

    layout_.Apply(this, RoomOnScreen(this));
    KeepOnScreen(this, [this](QSize room) { layout_.Apply(this, room); });

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    WireBoxes();
    inputBoxes_.front()->setFocus();
}

void Form1::WireBoxes() {
    announcement_ = new Announcement(this);
    auto* keys = new BoxKeys(this);
    for (std::size_t i = 0; i < inputBoxes_.size(); ++i) {
        QLineEdit* box = inputBoxes_[i];
        box->installEventFilter(keys);
        auto* explanation = new BoxExplanation(box, BoxExplanation::Mark::WhileExplained);
        const auto tellWhatIsRead = [box, explanation] {
            explanation->Set(QString::fromUtf8(words::ReadHint(box->text().toStdString())));
        };
        tellWhatIsRead();
        // Any change after the example values is the user's: typed, pasted, dropped, undone or
        // set by an assistive technology (which sets the text without a key).
        connect(box, &QLineEdit::textChanged, this, [this, i, tellWhatIsRead] {
            lastEdit_[i] = ++edits_;
            tellWhatIsRead();
        });
    }
    for (std::size_t i = 0; i < resultBoxes_.size(); ++i) {
        QLineEdit* box = resultBoxes_[i];
        box->installEventFilter(keys);
        formulas_[i] = new BoxExplanation(box, BoxExplanation::Mark::None);
        // A formula tells how the calculation formed the box's text, not what a user put there.
        connect(box, &QLineEdit::textChanged, this, [this, i] {
            if (!writingResults_)
                formulas_[i]->Set({});
        });
    }
}

std::array<QString, 5> Form1::InputTexts() const {
    std::array<QString, 5> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = inputBoxes_[i]->text();
    return texts;
}

void Form1::CalculateWith(const std::array<QString, 5>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        inputBoxes_[i]->setText(texts[i]);
    Command1->click();
}

void Form1::Place(QWidget* control, const char* name, QRect twips) {
    control->setObjectName(QLatin1String(name));
    layout_.Add(control, twips);
}

QLineEdit* Form1::AddTextBox(const char* name, QRect twips, const char* text) {
    auto* box = new TextBox(QString::fromLatin1(text), this);
    Place(box, name, twips);
    return box;
}

void Form1::AddLabel(const char* name, QRect twips, const QString& caption, QLineEdit* names) {
    auto* label = new QLabel(caption, this);
    Place(label, name, twips);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    // Plain text: a caption is never markup, and has no access key.
    label->setTextFormat(Qt::PlainText);
    // The buddy gives the box its accessible name: screen readers announce it by its caption.
    label->setBuddy(names);
}

void Form1::changeEvent(QEvent* event) {
    // A font set while the window is open lays it out again, as at start.
    if (event->type() == QEvent::FontChange)
        layout_.Apply(this, RoomOnScreen(this));
    QWidget::changeEvent(event);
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
    std::array<std::string, 5> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = inputBoxes_[i]->text().toStdString();
    const calc::Outcome outcome =
        calc::Evaluate({texts[0], texts[1], texts[2], texts[3], texts[4]});
    for (std::size_t i = 0; i < resultBoxes_.size(); ++i) {
        if (const auto result = outcome.results[i]) {
            const QScopedValueRollback writing(writingResults_, true);
            resultBoxes_[i]->setText(QString::fromUtf8(words::Integer(*result)));
        }
    }
    TellHowResultsWereFormed(outcome);
    if (!outcome.failure) {
        AnnounceResults();
        emit Calculated();
        return;
    }
    // The window goes on after the report, so no box may keep a result of earlier inputs.
    for (std::size_t i = 0; i < resultBoxes_.size(); ++i)
        if (!outcome.results[i])
            resultBoxes_[i]->clear();
    const calc::Input toCorrect = BoxToCorrect(outcome.failure->restsOn);
    ReportCalculationError(this, outcome.failure->kind,
                           QString::fromUtf8(words::KeptTogether(words::FailureSentence(
                               outcome.progress, words::CaptionOf(toCorrect)))),
                           [this, toCorrect] { ReturnTo(toCorrect); });
    emit Calculated();
}

void Form1::ReturnTo(calc::Input toCorrect) {
    // Ready to be typed over. The focus is in the box before the window is active again, so
    // that the box, not the button, is what a screen reader names first.
    QLineEdit* box = inputBoxes_[static_cast<std::size_t>(toCorrect)];
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    activateWindow();
}

calc::Input Form1::BoxToCorrect(const std::vector<calc::Input>& restsOn) const {
    calc::Input chosen = restsOn.front();
    for (const calc::Input input : restsOn)
        if (lastEdit_[static_cast<std::size_t>(input)] >
            lastEdit_[static_cast<std::size_t>(chosen)])
            chosen = input;
    return chosen;
}

void Form1::TellHowResultsWereFormed(const calc::Outcome& outcome) {
    for (std::size_t i = 0; i < resultBoxes_.size(); ++i) {
        const QString formula = outcome.results[i]
                                    ? QString::fromUtf8(words::KeptTogether(words::FormulaOf(
                                          static_cast<calc::Output>(i), outcome.progress)))
                                    : QString();
        formulas_[i]->Set(formula);
    }
}

void Form1::AnnounceResults() {
    QStringList results;
    for (std::size_t i = 0; i < resultBoxes_.size(); ++i) {
        QString caption = QString::fromUtf8(words::CaptionOf(static_cast<calc::Output>(i)));
        if (!results.isEmpty())
            caption[0] = caption[0].toLower();
        results << caption + QLatin1Char(' ') + resultBoxes_[i]->text();
    }
    announcement_->Announce(results.join(QStringLiteral(", ")));
}
