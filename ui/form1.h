#pragma once

#include "calc/motor.h"
#include "calc/quantities.h"
#include "twips_layout.h"

#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class Announcement;
class BoxExplanation;
class QLineEdit;
class QPushButton;

/// @brief The program's only window: five motor parameters in, three results out.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    /// @brief The texts of the input boxes, F, p, U, X and P, in the order of calc::Input.
    std::array<QString, 5> InputTexts() const;
    /// @brief Puts the texts into the input boxes, in the order of calc::Input, and calculates,
    /// as a press of the button does.
    void CalculateWith(const std::array<QString, 5>& texts);

signals:
    /// @brief A run of the calculation has ended, whatever its outcome.
    void Calculated();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Names a control after its place in the form and puts it where the twips say.
    void Place(QWidget* control, const char* name, QRect twips);
    QLineEdit* AddTextBox(const char* name, QRect twips, const char* text);
    void AddLabel(const char* name, QRect twips, const QString& caption, QLineEdit* names);
    /// Ties the boxes to what they tell of the quantities they hold.
    void WireBoxes();
    void Command1_Click();
    /// Of the inputs a failed check rests on, the one the user changed last; the one it rests on
    /// most directly when the user changed none of them.
    calc::Input BoxToCorrect(const std::vector<calc::Input>& restsOn) const;
    /// Back from the error message, in the box to correct.
    void ReturnTo(calc::Input toCorrect);
    void TellHowResultsWereFormed(const calc::Outcome& outcome);
    void AnnounceResults();

    QPushButton* Command1;
    std::array<QLineEdit*, 5> inputBoxes_{};    // F, p, U, X and P, in the order of calc::Input
    std::array<QLineEdit*, 3> resultBoxes_{};   // the results, in the order of calc::Output
    std::array<BoxExplanation*, 3> formulas_{}; // how each result was formed
    std::array<std::uint64_t, 5> lastEdit_{};   // when the user last changed each input; 0: never
    std::uint64_t edits_ = 0;
    bool writingResults_ = false; // the calculation, not the user, is changing a result
    Announcement* announcement_;
    TwipsLayout layout_;
};
