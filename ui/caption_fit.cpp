#include "caption_fit.h"

#include <QLabel>

#include <algorithm>

namespace ui {
namespace {

constexpr int kGap = 4; // between a grown label and its neighbour, in device-independent pixels

bool OverlapVertically(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

bool OverlapHorizontally(const QRect& a, const QRect& b) {
    return a.left() <= b.right() && b.left() <= a.right();
}

// The right edge the label may reach: the nearest control to its right, or the window's edge.
int RightLimit(const QRect& given, const QList<QWidget*>& others, int windowWidth) {
    int limit = windowWidth - kGap;
    for (const QWidget* other : others)
        if (other->x() > given.right() && OverlapVertically(given, other->geometry()))
            limit = std::min(limit, other->x() - kGap);
    return limit;
}

// The bottom edge the label may reach, as wide as it is: the nearest control below it.
int BottomLimit(const QRect& given, int width, const QList<QWidget*>& others, int windowHeight) {
    const QRect columns(given.left(), given.top(), width, given.height());
    int limit = windowHeight - kGap;
    for (const QWidget* other : others)
        if (other->y() > given.bottom() && OverlapHorizontally(columns, other->geometry()))
            limit = std::min(limit, other->y() - kGap);
    return limit;
}

} // namespace

bool FitCaption(QLabel* label, const QList<QWidget*>& controls) {
    // Each height is measured once: measuring a caption lays out and shapes its whole text.
    const QRect given = label->geometry();
    int needed = label->heightForWidth(given.width());
    if (needed <= given.height())
        return true;
    QList<QWidget*> others = controls;
    others.removeAll(label);
    const QWidget* window = label->parentWidget();
    const int rightLimit = RightLimit(given, others, window->width());
    int width = given.width();
    int bottomLimit = BottomLimit(given, width, others, window->height());
    while (needed > bottomLimit - given.top() && given.left() + width < rightLimit) {
        ++width;
        needed = label->heightForWidth(width);
        bottomLimit = BottomLimit(given, width, others, window->height());
    }
    const int height = std::max(std::min(needed, bottomLimit - given.top()), given.height());
    label->setGeometry(given.left(), given.top(), width, height);
    return needed <= height;
}

} // namespace ui
