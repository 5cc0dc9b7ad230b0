#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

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
/// its controls, gives way first; then, where the form has a second column and the room takes
/// the two one below the other, the second goes below the first; then the scale, the controls
/// closer together, as long as every text still shows whole.
class TwipsLayout {
public:
    void SetFormSize(QSize twips) { formTwips_ = twips; }
    void Add(QWidget* control, QRect twips) { placements_.append({control, twips}); }
    /// The controls whose twips start at or right of @p left form the form's second column.
    /// Where the room is too narrow for the two side by side at the font's size, and one below
    /// the other keeps the form larger, the second column goes below the first: the form reads
    /// top to bottom in one column, its text at the font's size where the room takes that, and
    /// as wide as the room: the boxes and their captions widen with it.
    void SetSecondColumn(int left) { secondColumnLeft_ = left; }

    /// Lays the form out for its current font within a room of that many device-independent
    /// pixels (an empty size: no bound); returns the scale it took.
    double Apply(QWidget* form, QSize room) const;

private:
    /// Where the form and its controls stand at scale 1, in twips.
    struct Arrangement {
        QSize formTwips;
        QList<QRect> twips; // in the order of placements_
        bool oneColumn = false;
    };

    Arrangement SideBySide() const;
    Arrangement OneColumn() const;
    static const Arrangement& Chosen(QSize room, double fontScale, const Arrangement& sideBySide,
                                     const Arrangement& oneColumn);
    double Lay(QWidget* form, const Arrangement& arrangement, double fontScale, QSize room) const;
    static QSize FormSize(const Arrangement& arrangement, double scale, QSize room);
    static QSize ContentSize(const Arrangement& arrangement, double scale);
    static double LargestScaleWithin(const Arrangement& arrangement, QSize room);
    /// Returns whether every caption shows whole.
    bool Place(QWidget* form, const Arrangement& arrangement, double scale, QSize room) const;
    void WidenToRoom(QWidget* form, int roomWidth) const;
    bool Fits(const QWidget* form) const;

    struct Placement {
        QWidget* control;
        QRect twips;
    };

    QSize formTwips_;
    QList<Placement> placements_;
    int secondColumnLeft_ = 0; // 0: the form has one column only
};

} // namespace ui
