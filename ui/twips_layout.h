#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

/// @brief Places a form and its controls where their twips say, the whole form scaled to its font
/// and kept within the room it has.
///
/// At the font the twips were drawn for (DejaVu Sans 9 pt at 96 dpi, Qt's default on Debian) or
/// a smaller one, every control stands exactly where its twips say. A larger font scales the
/// form as a whole, as a form laid out in dialog units grows, by the font's size against that
/// one, and further as long as a caption, the button's text or a line of a text box would not
/// fit. Captions that need a little more room than their label grow into free space first.
///
/// Where the room is smaller than the scaled form, the form's empty part, right of and below
/// its controls, gives way first; then the scale, the controls closer together, as long as every
/// text still shows whole.
class TwipsLayout {
public:
    void SetFormSize(QSize twips) { formTwips_ = twips; }
    void Add(QWidget* control, QRect twips) { placements_.append({control, twips}); }

    /// Lays the form out for its current font, within the room its window has on its screen;
    /// returns the scale it took.
    double Apply(QWidget* form) const;
    /// Lays the form out for its current font within a room of that many device-independent
    /// pixels (an empty size: no bound); returns the scale it took.
    double Apply(QWidget* form, QSize room) const;

private:
    struct Placement {
        QWidget* control;
        QRect twips;
    };

    QSize FormSize(double scale, QSize room) const;
    QSize ContentSize(double scale) const;
    double LargestScaleWithin(QSize room) const;
    void Place(QWidget* form, double scale, QSize room) const;
    bool Fits(const QWidget* form) const;

    QSize formTwips_;
    QList<Placement> placements_;
};
