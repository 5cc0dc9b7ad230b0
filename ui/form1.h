#pragma once

#include "calc/quantities.h"
#include "form/model.h"
#include "form/press.h"
#include "form/table.h"
#include "twips_layout.h"

#include <QWidget>

#include <array>
#include <string_view>

class QLineEdit;
class QPushButton;

namespace ui {

class Announcement;
class BoxExplanation;

/// @brief The program's only window: five motor parameters in, three results out.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Names a control after its place in the form and puts it where the twips say.
    void Place(QWidget* control, const form::Control& placed);
    QLineEdit* AddTextBox(const form::Control& placed, std::string_view example);
    void AddLabel(const form::Label& placed, QLineEdit* names);
    /// Ties the boxes to what they tell of the quantities they hold.
    void WireBoxes();
    void Command1_Click();
    /// Writes the results a press reached and how each was formed.
    void ShowResults(const std::array<form::ResultShown, 3>& results);
    /// Back from the error message, in the box to correct.
    void ReturnTo(calc::Input toCorrect);

    QPushButton* Command1;
    std::array<QLineEdit*, 5> inputBoxes_{};    // F, p, U, X and P, in the order of calc::Input
    std::array<QLineEdit*, 3> resultBoxes_{};   // the results, in the order of calc::Output
    std::array<BoxExplanation*, 3> formulas_{}; // how each result was formed
    form::Model model_;                         // what the form shows, from what the user did
    bool writingResults_ = false; // the calculation, not the user, is changing a result
    Announcement* announcement_;
    TwipsLayout layout_;
};

} // namespace ui
