#include "box_explanation.h"

#include "form/table.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QStyle>
#include <QStyleHints>
#include <QTimerEvent>
#include <QWhatsThis>

namespace ui {
namespace {

// A press of a finger; touch reaches the boxes as the mouse events Qt makes of it.
bool IsTouch(const QMouseEvent& press) {
    return press.button() == Qt::LeftButton && press.pointingDevice() &&
           press.pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

BoxExplanation::BoxExplanation(QLineEdit* box, Mark mark)
    : QObject(box), box_(box), marked_(mark == Mark::WhileExplained) {
    box->installEventFilter(this);
}

void BoxExplanation::Set(const QString& explanation) {
    box_->setToolTip(explanation);
    box_->setAccessibleDescription(explanation);
    box_->setWhatsThis(explanation);
    if (marked_ && !mark_ && !explanation.isEmpty())
        AddMark();
    if (mark_) {
        mark_->setToolTip(explanation);
        mark_->setVisible(!explanation.isEmpty());
    }
}

// Made the first time it shows: the icon is looked up in the style's theme, which the start of
// the program, where every box holds a plain number, need not wait for.
void BoxExplanation::AddMark() {
    // A trailing action, as Qt and KDE forms mark a field: the box keeps its text clear of it.
    mark_ =
        box_->addAction(box_->style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, box_),
                        QLineEdit::TrailingPosition);
    mark_->setText(QString::fromUtf8(form::kPartlyReadMark));
    connect(mark_, &QAction::triggered, this, &BoxExplanation::Show);
}

void BoxExplanation::Show() const {
    const QString explanation = box_->whatsThis();
    if (explanation.isEmpty())
        return;
    // Below the box, or above it where the screen ends; the box stays in sight.
    QWhatsThis::showText(box_->mapToGlobal(QPoint(box_->width() / 2, box_->height())), explanation,
                         box_);
    // The window Qt shows the text in says nothing to a screen reader of itself.
    if (QWidget* shown = QApplication::activePopupWidget(); shown && shown->inherits("QWhatsThat"))
        shown->setAccessibleName(explanation);
}

bool BoxExplanation::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Qt's own «what is this» key, which it answers only where the box lets the key by.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::ShiftModifier &&
            !box_->whatsThis().isEmpty()) {
            Show();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
        if (const auto* press = static_cast<QMouseEvent*>(event); IsTouch(*press)) {
            pressedAt_ = press->globalPosition().toPoint();
            hold_.start(QGuiApplication::styleHints()->mousePressAndHoldInterval(), this);
        }
        break;
    case QEvent::MouseMove:
        if (hold_.isActive() &&
            (static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - pressedAt_)
                    .manhattanLength() >= QApplication::startDragDistance())
            hold_.stop();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::Hide:
        hold_.stop();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void BoxExplanation::timerEvent(QTimerEvent* event) {
    if (event->timerId() != hold_.timerId())
        return QObject::timerEvent(event);
    hold_.stop();
    Show();
}

} // namespace ui
