#include "twips_layout.h"

#include "caption_fit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// The font the twips were drawn for, DejaVu Sans 9 pt at 96 dpi: its line height and average
// character width in device-independent pixels, a hair above what Qt measures for it.
constexpr double kReferenceLineHeight = 14.0;
constexpr double kReferenceCharWidth = 7.45;
// How much larger each further try makes the form, and how large it may get at most.
constexpr double kScaleStep = 1.0 / 60;
constexpr double kLargestScale = 4.0;
// How small the form may get where its room is short; a text box's line needs more long before.
constexpr double kSmallestScale = 0.5;

// Twips are 1/1440 inch, Qt's device-independent pixels 1/96 inch: 15 twips to a pixel.
int ScaledTwips(int twips, double scale) {
    return static_cast<int>(std::lround(twips * scale / 15.0));
}

// Edges are scaled, not sizes, so that controls side by side in the twips never overlap after
// rounding.
QRect ScaledRect(const QRect& twips, double scale) {
    const int left = ScaledTwips(twips.left(), scale);
    const int top = ScaledTwips(twips.top(), scale);
    return QRect(left, top, ScaledTwips(twips.left() + twips.width(), scale) - left,
                 ScaledTwips(twips.top() + twips.height(), scale) - top);
}

// The average width of the Latin letters as drawn, as Windows measures a dialog's font. The
// font's own average width is no measure: fonts count it over different glyphs, and Windows
// rounds it, so that wine's Tahoma 8 pt claims 7 px though it is narrower than DejaVu Sans 9 pt.
double AverageLetterWidth(const QFontMetricsF& metrics) {
    static const QString letters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return metrics.horizontalAdvance(letters) / letters.size();
}

double FontScale(const QWidget* form) {
    const QFontMetricsF metrics(form->font());
    return std::max({1.0, metrics.height() / kReferenceLineHeight,
                     AverageLetterWidth(metrics) / kReferenceCharWidth});
}

// Captions are not measured here: fitting them has told whether they show whole.
bool ShowsWhole(const QWidget* control) {
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return button->sizeHint().width() <= button->width() &&
               button->sizeHint().height() <= button->height();
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->sizeHint().height() <= box->height();
    return true;
}

} // namespace

double TwipsLayout::Apply(QWidget* form, QSize room) const {
    const double fontScale = FontScale(form);
    const Arrangement sideBySide = SideBySide();
    if (room.isEmpty() || secondColumnLeft_ == 0)
        return Lay(form, sideBySide, fontScale, room);
    const Arrangement oneColumn = OneColumn();
    return Lay(form, Chosen(room, fontScale, sideBySide, oneColumn), fontScale, room);
}

TwipsLayout::Arrangement TwipsLayout::SideBySide() const {
    Arrangement arrangement{formTwips_, {}};
    for (const Placement& placement : placements_)
        arrangement.twips.append(placement.twips);
    return arrangement;
}

// The second column moved below the first, its left edge on the first's, as far below it as the
// first stands below the form's top; the form as large as the column with its margins.
TwipsLayout::Arrangement TwipsLayout::OneColumn() const {
    QRect first;
    QRect second;
    for (const Placement& placement : placements_)
        (placement.twips.left() < secondColumnLeft_ ? first : second) |= placement.twips;
    const QPoint shift(first.left() - second.left(),
                       first.bottom() + 1 + first.top() - second.top());
    Arrangement arrangement;
    QRect extent;
    for (const Placement& placement : placements_) {
        const bool inSecond = placement.twips.left() >= secondColumnLeft_;
        arrangement.twips.append(inSecond ? placement.twips.translated(shift) : placement.twips);
        extent |= arrangement.twips.back();
    }
    arrangement.formTwips = {extent.right() + 1 + extent.left(),
                             extent.bottom() + 1 + extent.top()};
    arrangement.oneColumn = true;
    return arrangement;
}

// Side by side wherever the room takes that at the font's size; otherwise in one column where
// that keeps the text larger.
const TwipsLayout::Arrangement& TwipsLayout::Chosen(QSize room, double fontScale,
                                                    const Arrangement& sideBySide,
                                                    const Arrangement& oneColumn) {
    const double sideBySideScale = LargestScaleWithin(sideBySide, room);
    if (sideBySideScale >= fontScale)
        return sideBySide;
    return LargestScaleWithin(oneColumn, room) > sideBySideScale ? oneColumn : sideBySide;
}

double TwipsLayout::Lay(QWidget* form, const Arrangement& arrangement, double fontScale,
                        QSize room) const {
    const double largest = room.isEmpty() ? kLargestScale : LargestScaleWithin(arrangement, room);
    // The least scale at or above the font's at which everything shows whole.
    for (double scale = fontScale; scale <= std::min(largest, kLargestScale); scale += kScaleStep) {
        if (Place(form, arrangement, scale, room) && Fits(form))
            return scale;
    }
    if (room.isEmpty())
        return kLargestScale;
    // The room is too small for that: the controls move closer together, as long as everything
    // still shows whole.
    const double start = std::min(fontScale, largest);
    for (double scale = start; scale >= kSmallestScale; scale -= kScaleStep) {
        if (Place(form, arrangement, scale, room) && Fits(form))
            return scale;
    }
    // Nothing shows whole in so small a room; the window at least stays within it.
    Place(form, arrangement, start, room);
    return start;
}

// The controls' extent with the form's left and top margins repeated right and below them.
QSize TwipsLayout::ContentSize(const Arrangement& arrangement, double scale) {
    QRect extent;
    for (const QRect& twips : arrangement.twips)
        extent |= twips;
    return {ScaledTwips(extent.right() + 1 + extent.left(), scale),
            ScaledTwips(extent.bottom() + 1 + extent.top(), scale)};
}

// As large as the twips say, less what the room lacks, but never smaller than the controls need.
QSize TwipsLayout::FormSize(const Arrangement& arrangement, double scale, QSize room) {
    const QSize full(ScaledTwips(arrangement.formTwips.width(), scale),
                     ScaledTwips(arrangement.formTwips.height(), scale));
    if (room.isEmpty())
        return full;
    return full.boundedTo(room).expandedTo(ContentSize(arrangement, scale));
}

double TwipsLayout::LargestScaleWithin(const Arrangement& arrangement, QSize room) {
    const auto within = [&](double scale) {
        const QSize content = ContentSize(arrangement, scale);
        return content.width() <= room.width() && content.height() <= room.height();
    };
    double scale = kLargestScale;
    while (scale > kSmallestScale && !within(scale))
        scale -= kScaleStep;
    return scale;
}

bool TwipsLayout::Place(QWidget* form, const Arrangement& arrangement, double scale,
                        QSize room) const {
    form->setFixedSize(FormSize(arrangement, scale, room));
    QList<QWidget*> controls;
    for (qsizetype i = 0; i < placements_.size(); ++i) {
        placements_[i].control->setGeometry(ScaledRect(arrangement.twips[i], scale));
        controls.append(placements_[i].control);
    }
    if (arrangement.oneColumn && !room.isEmpty())
        WidenToRoom(form, room.width());
    // The captions are fitted once all controls stand where they belong.
    bool captionsWhole = true;
    for (QWidget* control : controls)
        if (auto* label = qobject_cast<QLabel*>(control))
            captionsWhole = FitCaption(label, controls) && captionsWhole;
    return captionsWhole;
}

// One column on a narrow screen takes the screen's width, its margins kept: the boxes widen in
// proportion and every caption reaches the right margin, so that the captions wrap less and no
// strip stays empty. The button keeps its size.
void TwipsLayout::WidenToRoom(QWidget* form, int roomWidth) const {
    QRect extent;
    for (const Placement& placement : placements_)
        extent |= placement.control->geometry();
    const int right = roomWidth - extent.left();
    if (extent.width() <= 0 || right <= extent.right() + 1)
        return;
    const double stretch = static_cast<double>(right - extent.left()) / extent.width();
    const auto stretched = [&](int x) {
        return extent.left() + static_cast<int>(std::lround((x - extent.left()) * stretch));
    };
    form->setFixedWidth(roomWidth);
    for (const Placement& placement : placements_) {
        QWidget* control = placement.control;
        const QRect now = control->geometry();
        const int left = stretched(now.left());
        if (qobject_cast<QLabel*>(control))
            control->setGeometry(left, now.top(), right - left, now.height());
        else if (qobject_cast<QLineEdit*>(control))
            control->setGeometry(left, now.top(), stretched(now.right() + 1) - left, now.height());
    }
}

bool TwipsLayout::Fits(const QWidget* form) const {
    for (qsizetype i = 0; i < placements_.size(); ++i) {
        const QWidget* control = placements_[i].control;
        if (!ShowsWhole(control) || !form->rect().contains(control->geometry()))
            return false;
        for (qsizetype j = i + 1; j < placements_.size(); ++j)
            if (control->geometry().intersects(placements_[j].control->geometry()))
                return false;
    }
    return true;
}

} // namespace ui
