#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPoint>
#include <QString>

class QAction;
class QLineEdit;

namespace ui {

/// @brief What a box tells of its text beyond the text: how an input was read, or how a result
/// was formed.
///
/// The explanation is the box's tooltip, its description to screen readers and its «what is
/// this» text. It is shown beside the box on Shift+F1 and on a long press of a finger, and, in
/// an input box, a mark at the box's right end says it is there and shows it when clicked or
/// tapped. Escape, another key or a click closes it.
class BoxExplanation : public QObject {
    Q_OBJECT

public:
    enum class Mark { None, WhileExplained };

    BoxExplanation(QLineEdit* box, Mark mark);

    /// @brief The explanation of the box's text now; empty when there is nothing to tell.
    void Set(const QString& explanation);
    /// @brief Shows the explanation beside the box, if there is one.
    void Show() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void AddMark();

    QLineEdit* box_;
    bool marked_; // an input box, which shows the mark while explained
    QAction* mark_ = nullptr;
    QBasicTimer hold_; // runs while a finger rests on the box
    QPoint pressedAt_;
};

} // namespace ui
