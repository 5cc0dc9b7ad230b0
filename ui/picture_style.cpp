#include "picture_style.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace ui {

PictureStyle* PictureStyle::Instance() {
    // A QPointer turns null when its object is deleted. The application deletes this style as its
    // child, so a later call makes a new one instead of returning a dangling pointer.
    static QPointer<PictureStyle> style;
    if (!style)
        style = new PictureStyle;
    return style;
}

PictureStyle::PictureStyle() {
    // The application as parent is what gives the style an owner; Instance() holds only a weak
    // pointer.
    setParent(QCoreApplication::instance());
    FollowApplicationStyle();
}

// QApplication::setStyle deletes the style it replaces, once it has polished the widgets without
// a style of their own: then the boxes get the same from the new one.
void PictureStyle::FollowApplicationStyle() {
    // The connection belongs to one style object and ends with it. Passing this as the context
    // also drops it if PictureStyle is destroyed first, so the lambda can't run on a deleted
    // object.
    connect(QApplication::style(), &QObject::destroyed, this, [this] {
        // When the application closes, its style goes without a successor, so there is nothing to
        // polish with and nothing to connect to.
        if (QCoreApplication::closingDown())
            return;
        // Setting the same style again looks idle, but it makes Qt unpolish and polish the widget,
        // and both calls are now forwarded to the new style. Widgets with another style are left
        // alone.
        for (QWidget* widget : QApplication::allWidgets())
            if (widget->style() == this)
                widget->setStyle(this);
        // QApplication::style() is the new style by now. Without this call only the first
        // replacement would be noticed.
        FollowApplicationStyle();
    });
}

void PictureStyle::Picture(QWidget* box, QPaintDevice* picture, State frameState) {
    pictured_ = box;
    picturedFrameState_ = frameState;
    box->render(picture, QPoint(), QRegion(), QWidget::RenderFlags());
    pictured_ = nullptr;
}

void PictureStyle::polish(QWidget* widget) {
    QApplication::style()->polish(widget);
}

void PictureStyle::unpolish(QWidget* widget) {
    QApplication::style()->unpolish(widget);
}

void PictureStyle::polish(QPalette& palette) {
    QApplication::style()->polish(palette);
}

// QStyle has working versions of this and the other item methods. Without the forward, a box would
// quietly get those and miss whatever the application's style overrides.
QRect PictureStyle::itemTextRect(const QFontMetrics& metrics, const QRect& rect, int flags,
                                 bool enabled, const QString& text) const {
    return QApplication::style()->itemTextRect(metrics, rect, flags, enabled, text);
}

QRect PictureStyle::itemPixmapRect(const QRect& rect, int flags, const QPixmap& pixmap) const {
    return QApplication::style()->itemPixmapRect(rect, flags, pixmap);
}

void PictureStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                const QPalette& palette, bool enabled, const QString& text,
                                QPalette::ColorRole textRole) const {
    QApplication::style()->drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}

void PictureStyle::drawItemPixmap(QPainter* painter, const QRect& rect, int alignment,
                                  const QPixmap& pixmap) const {
    QApplication::style()->drawItemPixmap(painter, rect, alignment, pixmap);
}

QPalette PictureStyle::standardPalette() const {
    return QApplication::style()->standardPalette();
}

// The pictured box's frame, and the room it leaves the text, are those of the state the picture
// is for.
std::optional<QStyleOptionFrame> PictureStyle::PicturedFrame(const QStyleOption* option,
                                                             const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (!frame || !pictured_ || widget != pictured_)
        return std::nullopt;
    QStyleOptionFrame pictured = *frame;
    pictured.state = picturedFrameState_;
    return pictured;
}

void PictureStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    const auto pictured = PicturedFrame(option, widget);
    QApplication::style()->drawPrimitive(element, pictured ? &*pictured : option, painter, widget);
}

void PictureStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    QApplication::style()->drawControl(element, option, painter, widget);
}

QRect PictureStyle::subElementRect(SubElement element, const QStyleOption* option,
                                   const QWidget* widget) const {
    const auto pictured = PicturedFrame(option, widget);
    return QApplication::style()->subElementRect(element, pictured ? &*pictured : option, widget);
}

void PictureStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    QApplication::style()->drawComplexControl(control, option, painter, widget);
}

QStyle::SubControl PictureStyle::hitTestComplexControl(ComplexControl control,
                                                       const QStyleOptionComplex* option,
                                                       const QPoint& point,
                                                       const QWidget* widget) const {
    return QApplication::style()->hitTestComplexControl(control, option, point, widget);
}

QRect PictureStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl subControl, const QWidget* widget) const {
    return QApplication::style()->subControlRect(control, option, subControl, widget);
}

// QLineEdit asks for the cursor's width in every paint without saying for which widget; only
// the box being pictured paints at that moment.
int PictureStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
    // The widget argument can't be compared with pictured_, as it may be null here. Outside
    // Picture() this metric is forwarded like the others.
    if (metric == PM_TextCursorWidth && pictured_)
        return 0;
    return QApplication::style()->pixelMetric(metric, option, widget);
}

QSize PictureStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                     const QSize& contentsSize, const QWidget* widget) const {
    return QApplication::style()->sizeFromContents(type, option, contentsSize, widget);
}

int PictureStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    return QApplication::style()->styleHint(hint, option, widget, returnData);
}

QPixmap PictureStyle::standardPixmap(StandardPixmap pixmap, const QStyleOption* option,
                                     const QWidget* widget) const {
    return QApplication::style()->standardPixmap(pixmap, option, widget);
}

QIcon PictureStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    return QApplication::style()->standardIcon(icon, option, widget);
}

QPixmap PictureStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                          const QStyleOption* option) const {
    return QApplication::style()->generatedIconPixmap(mode, pixmap, option);
}

int PictureStyle::layoutSpacing(QSizePolicy::ControlType control1,
                                QSizePolicy::ControlType control2, Qt::Orientation orientation,
                                const QStyleOption* option, const QWidget* widget) const {
    return QApplication::style()->layoutSpacing(control1, control2, orientation, option, widget);
}

} // namespace ui
