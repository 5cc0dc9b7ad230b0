#pragma once

#include <QStyle>
#include <QStyleOptionFrame>

#include <optional>

namespace ui {

/// @brief The application's style, as it is at each call, for the text boxes that keep a picture
/// of themselves (TextBox): while a box is being pictured, the text cursor has no width, so that
/// the picture holds everything but the cursor, and its frame is drawn in the state asked for.
///
/// Every call goes to QApplication::style() of the moment, and when QApplication::setStyle
/// replaces that style, the boxes are polished by the new one as the widgets without a style of
/// their own are.
class PictureStyle : public QStyle {
    Q_OBJECT

public:
    /// @brief The one instance, made on first use; the application owns it.
    static PictureStyle* Instance();

    /// @brief Paints @p box into @p picture as the box paints itself, without its cursor, and
    /// with its frame as the style draws it in @p frameState.
    void Picture(QWidget* box, QPaintDevice* picture, State frameState);

    /// @brief Whether @p widget is being pictured now.
    bool Pictures(const QWidget* widget) const { return pictured_ == widget; }

    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    void polish(QPalette& palette) override;
    QRect itemTextRect(const QFontMetrics& metrics, const QRect& rect, int flags, bool enabled,
                       const QString& text) const override;
    QRect itemPixmapRect(const QRect& rect, int flags, const QPixmap& pixmap) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
    void drawItemPixmap(QPainter* painter, const QRect& rect, int alignment,
                        const QPixmap& pixmap) const override;
    QPalette standardPalette() const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     const QPoint& point,
                                     const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QPixmap standardPixmap(StandardPixmap pixmap, const QStyleOption* option = nullptr,
                           const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                const QStyleOption* option) const override;
    int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                      Qt::Orientation orientation, const QStyleOption* option = nullptr,
                      const QWidget* widget = nullptr) const override;

private:
    PictureStyle();
    void FollowApplicationStyle();
    std::optional<QStyleOptionFrame> PicturedFrame(const QStyleOption* option,
                                                   const QWidget* widget) const;

    const QWidget* pictured_ = nullptr;
    State picturedFrameState_ = State_None;
};

} // namespace ui
