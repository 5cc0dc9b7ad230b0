#include "form1.h"

#include "announcement.h"
#include "box_explanation.h"
#include "box_keys.h"
#include "error_report.h"
#include "form/press.h"
#include "form/table.h"
#include "screen_fit.h"
#include "text_box.h"
#include "twips_layout.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

#include <string>
#include <variant>

namespace ui {
namespace {

// A top-level QWidget is announced to screen readers as a bare client area ("filler"); Form1 is
// the program's main window, announced as a frame with its title. Qt names the class with its
// namespace.
QAccessibleInterface* Form1Accessible(const QString& className, QObject* object) {
    if (className == QLatin1String(Form1::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

template <typename... Visitors> struct Overloaded : Visitors... { using Visitors::operator()...; };
// Spelled out for compilers without class template argument deduction for aggregates (clang 14).
template <typename... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

template <typename Quantity> std::size_t Index(Quantity quantity) {
    return static_cast<std::size_t>(quantity);
}

QRect ToQRect(form::Twips twips) {
    return QRect(twips.left, twips.top, twips.width, twips.height);
}

} // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    [[maybe_unused]] static const bool accessibleAsWindow =
        (QAccessible::installFactory(Form1Accessible), true);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(form::kTitle));
    layout_.SetFormSize(QSize(form::kFormSize.width, form::kFormSize.height));
    layout_.SetSecondColumn(form::kSecondColumnLeft);

    for (const form::Box& row : form::kBoxes) {
        QLineEdit* box = AddTextBox(row.box, row.example);
        AddLabel(row.label, box);
        std::visit(Overloaded{[&](calc::Input input) { inputBoxes_[Index(input)] = box; },
                              [&](calc::Output output) { resultBoxes_[Index(output)] = box; }},
                   row.quantity);
    }
    Command1 = new QPushButton(QString::fromUtf8(form::kButtonCaption), this);
    Place(Command1, form::kButton);
    // Neither default nor auto-default: Enter in a text box must not calculate.
    Command1->setAutoDefault(false);
    Command1->setDefault(false);
    setTabOrder(inputBoxes_[Index(form::kButtonFollows)], Command1);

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
        explanation->Set(QString::fromUtf8(model_.Showing().hints[i]));
        // Any change after the example values is the user's: typed, pasted, dropped, undone or
        // set by an assistive technology (which sets the text without a key).
        connect(box, &QLineEdit::textChanged, this, [this, i, explanation](const QString& text) {
            const std::string& hint =
                model_.EditInput(static_cast<calc::Input>(i), text.toStdString());
            explanation->Set(QString::fromUtf8(hint));
        });
    }
    for (std::size_t i = 0; i < resultBoxes_.size(); ++i) {
        QLineEdit* box = resultBoxes_[i];
        box->installEventFilter(keys);
        formulas_[i] = new BoxExplanation(box, BoxExplanation::Mark::None);
        // A formula tells how the calculation formed the box's text, not what a user put there.
        connect(box, &QLineEdit::textChanged, this, [this, i] {
            if (writingResults_)
                return;
            model_.EditResult(static_cast<calc::Output>(i));
            formulas_[i]->Set(QString::fromUtf8(model_.Showing().results[i].formula));
        });
    }
}

void Form1::Place(QWidget* control, const form::Control& placed) {
    control->setObjectName(QString::fromUtf8(placed.name));
    layout_.Add(control, ToQRect(placed.twips));
}

QLineEdit* Form1::AddTextBox(const form::Control& placed, std::string_view example) {
    auto* box = new TextBox(QString::fromUtf8(example), this);
    Place(box, placed);
    return box;
}

void Form1::AddLabel(const form::Label& placed, QLineEdit* names) {
    auto* label = new QLabel(QString::fromUtf8(placed.caption), this);
    Place(label, {placed.name, placed.twips});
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
    const form::Shown& shown = model_.Press();
    ShowResults(shown.results);
    if (!shown.failure) {
        announcement_->Announce(QString::fromUtf8(shown.announcement));
        return;
    }
    const calc::Input toCorrect = shown.failure->toCorrect;
    ReportCalculationError(this, QString::fromUtf8(shown.failure->heading),
                           QString::fromUtf8(shown.failure->sentence),
                           [this, toCorrect] { ReturnTo(toCorrect); });
}

void Form1::ShowResults(const std::array<form::ResultShown, 3>& results) {
    for (std::size_t i = 0; i < resultBoxes_.size(); ++i) {
        // A run that stopped short empties the boxes it did not reach: the window goes on after
        // the report, so no box may keep a result of earlier inputs.
        const QScopedValueRollback writing(writingResults_, true);
        const auto& text = results[i].text;
        resultBoxes_[i]->setText(text ? QString::fromUtf8(*text) : QString());
    }
    for (std::size_t i = 0; i < formulas_.size(); ++i)
        formulas_[i]->Set(QString::fromUtf8(results[i].formula));
}

void Form1::ReturnTo(calc::Input toCorrect) {
    // Ready to be typed over. The focus is in the box before the window is active again, so
    // that the box, not the button, is what a screen reader names first.
    QLineEdit* box = inputBoxes_[Index(toCorrect)];
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    activateWindow();
}

} // namespace ui
