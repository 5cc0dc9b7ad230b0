#pragma once

#include "controls.h"
#include "form1.h"
#include "reference_look.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>

// Where each control stands, in twips, and the caption or text it starts with.
struct ControlTwips {
    const char* name;
    int left, top, width, height;
    const char* caption;
};
inline constexpr ControlTwips kControlTwips[] = {
    {"Text1", 360, 360, 1215, 495, "50"},
    {"Text2", 360, 1080, 1215, 495, "1"},
    {"Text3", 360, 1800, 1215, 495, "370"},
    {"Command1", 360, 3960, 1695, 615, "Вычислить"},
    {"Text4", 360, 2520, 1215, 495, "4"},
    {"Text5", 360, 3240, 1215, 495, "1000"},
    {"Text6", 4560, 240, 1455, 615, ""},
    {"Text7", 4560, 1080, 1455, 615, ""},
    {"Label1", 1680, 360, 1335, 375, "Частота тока."},
    {"Label2", 1680, 1080, 1455, 375, "Число пар полюсов."},
    {"Label3", 1680, 1800, 1575, 375, "Нпряжение на обмотке статора."},
    {"Label4", 1680, 2520, 2415, 495, "Приведённое индуктивное сопротивление двигателя."},
    {"Label5", 6120, 1080, 2055, 615, " Момент двигателя."},
    {"Label6", 6120, 240, 2055, 615, "Угловая скорость ротора."},
    {"Text8", 4560, 1920, 1455, 615, ""},
    {"Label7", 1680, 3240, 2295, 495, "Максимальная мощность двигаптеля."},
    {"Label8", 6120, 1920, 2055, 495, "Момент статической нагрузки."},
};

// The texts of the output boxes Text6, Text7 and Text8.
inline QStringList OutputsOf(const QWidget* form) {
    QStringList outputs;
    for (const char* name : {"Text6", "Text7", "Text8"})
        outputs << form->findChild<QLineEdit*>(name)->text();
    return outputs;
}

// Closes every modal message box as soon as it is up, and remembers what it said. Always on, so
// that a message where none is expected fails the test instead of blocking it.
class MessageWatcher : public QObject {
public:
    struct Message {
        QString title;
        QString text;
        QString informativeText;
        QString accessibleText;
        QString accessibleName;
        QString accessibleDescription;
        QAccessible::Role role = QAccessible::NoRole;
        bool overWindow = false;
        bool windowVisible = false;
        QStringList outputs; // Text6 to Text8 while the message is up
    };

    explicit MessageWatcher(QWidget* window) : window_(window) {
        connect(&timer_, &QTimer::timeout, this, &MessageWatcher::Poll);
        timer_.start(5);
    }

    // The message a click has just put up is taken at once, without waiting for the timer.
    std::optional<Message> Take() {
        Poll();
        return std::exchange(message_, std::nullopt);
    }

private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        Message message;
        message.title = box->windowTitle();
        message.text = box->text();
        message.informativeText = box->informativeText();
        message.accessibleText = AccessibleTextOf(box);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
        message.accessibleName = accessible->text(QAccessible::Name);
        message.accessibleDescription = accessible->text(QAccessible::Description);
        message.role = QAccessible::queryAccessibleInterface(box)->role();
        message.overWindow = box->parentWidget() == window_ && box->isModal();
        message.windowVisible = window_->isVisible();
        message.outputs = OutputsOf(window_);
        message_ = message;
        box->button(QMessageBox::Ok)->click();
    }

    // What assistive technology reads out of the message box: the names of its parts.
    static QString AccessibleTextOf(QWidget* box) {
        QStringList parts;
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(box);
        for (int i = 0; root && i < root->childCount(); ++i)
            parts << root->child(i)->text(QAccessible::Name);
        return parts.join(QLatin1Char('\n'));
    }

    QWidget* window_;
    QTimer timer_;
    std::optional<Message> message_;
};

// The window under test, found by the names of its controls and worked as a user works it. Each
// test gets a new, active window at the reference look; a message that no test took fails the
// test that caused it.
class Form1Fixture : public QObject {
    Q_OBJECT

public:
    static void initMain() { reference_look::ClearDesktopSettings(); }

private slots:
    void init() {
        const QString unavailable = reference_look::Pin();
        QVERIFY2(unavailable.isEmpty(), qPrintable(unavailable));
        QVERIFY(Open());
    }

    void cleanup() {
        const auto message = watcher_->Take();
        watcher_.reset();
        form_.reset();
        QVERIFY2(!message,
                 qPrintable("unexpected message: " + (message ? message->text : QString())));
    }

protected:
    // Opens a new window at the application's font of now, in place of the one before, as the
    // program starts at the user's font; returns whether it became active.
    [[nodiscard]] bool Open() {
        watcher_.reset();
        form_ = std::make_unique<ui::Form1>();
        watcher_ = std::make_unique<MessageWatcher>(form_.get());
        form_->show();
        QApplication::setActiveWindow(form_.get());
        return QTest::qWaitForWindowActive(form_.get());
    }

    QLineEdit* Box(const QString& name) const { return form_->findChild<QLineEdit*>(name); }
    QPushButton* Button() const { return form_->findChild<QPushButton*>("Command1"); }
    QStringList Outputs() const { return OutputsOf(form_.get()); }
    void Click() { QTest::mouseClick(Button(), Qt::LeftButton); }

    std::unique_ptr<ui::Form1> form_;
    std::unique_ptr<MessageWatcher> watcher_;
};
