#pragma once

#include "twips_layout.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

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
    void Place(QWidget* control, const char* name, int left, int top, int width, int height);
    QLineEdit* AddTextBox(const char* name, int left, int top, int width, int height,
                          const QString& text = {});
    QLabel* AddLabel(const char* name, int left, int top, int width, int height,
                     const QString& caption, QLineEdit* names);
    void Command1_Click();
    /// The caption of the label that names the box, as shown, without its final period.
    QString CaptionOf(const QLineEdit* box) const;

    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QPushButton* Command1;
    QLineEdit* Text4;
    QLineEdit* Text5;
    QLineEdit* Text6;
    QLineEdit* Text7;
    QLineEdit* Text8;
    TwipsLayout layout_;
};
