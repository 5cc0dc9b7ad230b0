#include "text_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTimerEvent>

#include <algorithm>

namespace {

bool takingPicture = false; // a TextBox is having QLineEdit paint its picture

// The application's style, except while a picture is taken: then the text cursor has no width
// (QLineEdit asks for it in every paint, without saying for which widget) and the panel behind
// the text is not drawn, so that the picture holds the text alone, to go over the panel as it
// is at each paint (its frame shows focus and hover).
class PictureStyle : public QProxyStyle {
public:
    PictureStyle() : QProxyStyle(QApplication::style()->name()) {
        setParent(QCoreApplication::instance());
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TextCursorWidth && takingPicture)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelLineEdit && takingPicture)
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

QStyle* SharedPictureStyle() {
    static QPointer<PictureStyle> style;
    if (!style)
        style = new PictureStyle;
    return style;
}

int HalfBlink() {
    return std::max(QGuiApplication::styleHints()->cursorFlashTime() / 2, 1);
}

} // namespace

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    // A box holds a number, which reads left to right whatever else is typed. Fixed, as the
    // Key_Direction_L key fixes it, the direction also spares QLineEdit a search of the whole
    // text for its direction each time it places the cursor, which is at every blink.
    QKeyEvent leftToRight(QEvent::KeyPress, Qt::Key_Direction_L, Qt::NoModifier);
    QLineEdit::keyPressEvent(&leftToRight);
    connect(this, &QLineEdit::textChanged, this, [this] { ++edits_; });
}

bool TextBox::PaintsFromPicture() const {
    return IsLong() && pictured_ == CurrentLook();
}

TextBox::Look TextBox::CurrentLook() const {
    return {edits_,
            cursorPosition(),
            selectionStart(),
            selectionLength(),
            size(),
            font(),
            palette().cacheKey(),
            static_cast<int>(palette().currentColorGroup()),
            isEnabled(),
            isReadOnly(),
            hasFrame(),
            static_cast<int>(echoMode()),
            static_cast<int>(alignment()),
            static_cast<int>(layoutDirection()),
            textMargins(),
            devicePixelRatioF()};
}

void TextBox::paintEvent(QPaintEvent* event) {
    if (takingPicture_ || !IsLong()) {
        QLineEdit::paintEvent(event);
        return;
    }
    const Look look = CurrentLook();
    if (pictured_ != look) {
        // Something changed: QLineEdit paints it (and its own cursor), and may scroll the text
        // while doing so, which makes any earlier picture wrong. A new one is taken when the text
        // has looked the same for half a blink.
        pictured_.reset();
        QLineEdit::paintEvent(event);
        if (painted_ != look || !settle_.isActive()) {
            painted_ = look;
            RestartBlinking();
            settle_.start(HalfBlink(), this);
        }
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    // As QLineEdit paints: the panel, then the text clipped to the contents.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setClipRect(style()->subElementRect(QStyle::SE_LineEditContents, &panel, this));
    painter.drawPixmap(0, 0, picture_);
    const bool cursorShown =
        hasFocus() && !isReadOnly() &&
        (!hasSelectedText() ||
         style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &panel, this));
    if (cursorShown && cursorOn_)
        painter.fillRect(cursorLine_, palette().text());
}

// Where QLineEdit would draw the cursor: cursorRect() reaches 5 pixels to the left of it and
// one below the line.
QRect TextBox::CursorLine() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect around = cursorRect();
    return {around.left() + 5, around.top(),
            style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this), around.height() - 1};
}

void TextBox::TakePicture() {
    // Only a box that has held a long text needs the style; the others start without its cost.
    if (style() != SharedPictureStyle())
        setStyle(SharedPictureStyle());
    QPixmap picture(size() * devicePixelRatioF());
    picture.setDevicePixelRatio(devicePixelRatioF());
    picture.fill(Qt::transparent);
    takingPicture_ = takingPicture = true;
    render(&picture, QPoint(), QRegion(), RenderFlags());
    takingPicture_ = takingPicture = false;
    picture_ = picture;
    pictured_ = CurrentLook();
    cursorLine_ = CursorLine();
}

void TextBox::RestartBlinking() {
    cursorOn_ = true;
    if (hasFocus())
        blink_.start(HalfBlink(), this);
}

void TextBox::timerEvent(QTimerEvent* event) {
    if (event->timerId() == settle_.timerId()) {
        settle_.stop();
        if (IsLong() && isVisible() && pictured_ != CurrentLook()) {
            TakePicture();
            update();
        }
    } else if (event->timerId() == blink_.timerId()) {
        cursorOn_ = !cursorOn_;
        if (PaintsFromPicture())
            update(cursorLine_);
    } else {
        QLineEdit::timerEvent(event);
    }
}

void TextBox::changeEvent(QEvent* event) {
    ++edits_; // style, font, palette, state: whatever changed may change how the text looks
    QLineEdit::changeEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    ++edits_; // the text being composed is shown in the box but is not yet its text
    QLineEdit::inputMethodEvent(event);
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    RestartBlinking();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    blink_.stop();
}
