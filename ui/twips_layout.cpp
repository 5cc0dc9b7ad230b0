#include "twips_layout.h"

#include "caption_fit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// The font the twips were drawn for, DejaVu Sans 9 pt at 96 dpi: its line height and average
// character width in device-independent pixels, a hair above what Qt measures for it.
constexpr double kReferenceLineHeight = 14.0;
constexpr double kReferenceCharWidth = 7.45;
// How much larger each further try makes the form, and how large it may get at most.
constexpr double kScaleStep = 1.0 / 60;
constexpr double kLargestScale = 4.0;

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

bool ShowsWhole(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->heightForWidth(label->width()) <= label->height();
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return button->sizeHint().width() <= button->width() &&
               button->sizeHint().height() <= button->height();
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->sizeHint().height() <= box->height();
    return true;
}

} // namespace

double TwipsLayout::Apply(QWidget* form) const {
    double scale = FontScale(form);
    Place(form, scale);
    while (!Fits(form) && scale < kLargestScale) {
        scale += kScaleStep;
        Place(form, scale);
    }
    return scale;
}

void TwipsLayout::Place(QWidget* form, double scale) const {
    form->setFixedSize(ScaledTwips(formTwips_.width(), scale),
                       ScaledTwips(formTwips_.height(), scale));
    QList<QWidget*> controls;
    for (const Placement& placement : placements_) {
        placement.control->setGeometry(ScaledRect(placement.twips, scale));
        controls.append(placement.control);
    }
    // The captions are fitted once all controls stand where they belong.
    for (QWidget* control : controls)
        if (auto* label = qobject_cast<QLabel*>(control))
            FitCaption(label, controls);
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
