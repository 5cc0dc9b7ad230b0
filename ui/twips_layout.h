#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

/// @brief Places a form and its controls where their twips say, the whole form scaled to its font.
///
/// At the font the twips were drawn for (DejaVu Sans 9 pt at 96 dpi, Qt's default on Debian) or
/// a smaller one, every control stands exactly where its twips say. A larger font scales the
/// form as a whole, as a form laid out in dialog units grows, by the font's size against that
/// one, and further as long as a caption, the button's text or a line of a text box would not
/// fit. Captions that need a little more room than their label grow into free space first.
class TwipsLayout {
public:
    void SetFormSize(QSize twips) { formTwips_ = twips; }
    void Add(QWidget* control, QRect twips) { placements_.append({control, twips}); }

    /// Lays the form out for its current font; returns the scale it took.
    double Apply(QWidget* form) const;

private:
    struct Placement {
        QWidget* control;
        QRect twips;
    };

    void Place(QWidget* form, double scale) const;
    bool Fits(const QWidget* form) const;

    QSize formTwips_;
    QList<Placement> placements_;
};
