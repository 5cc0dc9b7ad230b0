#include "text_box.h"

#include "picture_style.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QTimerEvent>

#include <algorithm>

namespace {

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
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    // Hover shows only where the style asked for it.
    if (!testAttribute(Qt::WA_Hover))
        panel.state &= ~QStyle::State_MouseOver;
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
            devicePixelRatioF(),
            static_cast<int>(panel.state)};
}

void TextBox::paintEvent(QPaintEvent* event) {
    if (!IsLong() || PictureStyle::Instance()->Pictures(this)) {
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
    // The panel as QLineEdit draws it, then the picture of what is inside its frame, where the
    // picture is opaque: around the frame it would be blended with what is behind the box a
    // second time.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setClipRect(style()->subElementRect(QStyle::SE_LineEditContents, &panel, this));
    painter.drawPixmap(0, 0, picture_);
    const bool cursorShown =
        hasFocus() && !isReadOnly() &&
        (!hasSelectedText() ||
         style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &panel, this));
    if (cursorShown && cursorOn_)
        DrawCursor(painter, panel);
}

// The cursor as QLineEdit draws it, where it draws it: a text line's cursor in the box's font,
// the line's height tall, at the top of cursorRect(), which reaches as far to either side of
// the cursor as it can to a whole pixel.
void TextBox::DrawCursor(QPainter& painter, const QStyleOptionFrame& panel) const {
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
    const QPoint position(qRound(QRectF(cursorRect_).center().x() - width / 2.0),
                          cursorRect_.top());
    QTextLayout line(QString(), font());
    line.beginLayout();
    line.createLine();
    line.endLayout();
    painter.setPen(palette().text().color());
    line.drawCursor(&painter, position, 0, width);
}

void TextBox::TakePicture() {
    // Only a box that has held a long text needs the style; the others start without its cost.
    PictureStyle* pictureStyle = PictureStyle::Instance();
    if (style() != pictureStyle)
        setStyle(pictureStyle);
    // Read before the picture, which QLineEdit paints with a cursor of no width: cursorRect()
    // is for the width it last painted with, in the paint the picture takes the place of.
    cursorRect_ = cursorRect();
    QPixmap picture(size() * devicePixelRatioF());
    picture.setDevicePixelRatio(devicePixelRatioF());
    picture.fill(Qt::transparent);
    pictureStyle->Picture(this, &picture);
    picture_ = picture;
    pictured_ = CurrentLook();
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
            update(cursorRect_);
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
