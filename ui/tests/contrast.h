#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

// Contrast as WCAG 2.2 defines it, measured on a picture of what the window draws: the relative
// luminance of sRGB colours and the ratio (L1 + 0.05) / (L2 + 0.05) of two.
namespace contrast {

inline double Luminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

inline double Ratio(const QColor& a, const QColor& b) {
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The most frequent colour in the region: the ground that a text or a line stands on.
inline QColor Ground(const QImage& picture, const QRect& region) {
    QHash<QRgb, int> counts;
    const QRect inside = region & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000];
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    return most == counts.cend() ? QColor() : QColor(most.key());
}

// The greatest contrast of any colour in the region against @p ground: a text's contrast, where
// the region holds a text on that ground, since the middle of a stem is drawn in the text's own
// colour.
inline double GreatestAgainst(const QImage& picture, const QRect& region, const QColor& ground) {
    double greatest = 1;
    const QRect inside = region & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            greatest = std::max(greatest, Ratio(QColor(picture.pixel(x, y)), ground));
    return greatest;
}

// The most frequent of the colours that @p after has where it differs from @p before, two
// pictures of one control: what a change of state (the focus) draws; invalid where none differs.
inline QColor MostFrequentChange(const QImage& before, const QImage& after) {
    QHash<QRgb, int> counts;
    const QRect both = before.rect() & after.rect();
    for (int y = both.top(); y <= both.bottom(); ++y)
        for (int x = both.left(); x <= both.right(); ++x)
            if (const QRgb now = after.pixel(x, y); now != before.pixel(x, y))
                ++counts[now | 0xff000000];
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    return most == counts.cend() ? QColor() : QColor(most.key());
}

} // namespace contrast
