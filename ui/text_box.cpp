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
#include <limits>

namespace {

// How the raster engine blends a glyph's coverage over an opaque pixel, a byte at a time.
QRgb Blend(QRgb glyph, int coverage, QRgb under) {
    const auto channel = [&](int shift) {
        const int t = int((glyph >> shift) & 0xff) * coverage +
                      int((under >> shift) & 0xff) * (255 - coverage);
        return uint(((t + (t >> 8) + 0x80) >> 8) & 0xff) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

// A pixel of the text blended over what the frame drew there then, blended instead over what it
// draws now: the coverage that gives the pixel from the one, over the other.
QRgb Reblended(QRgb shown, QRgb then, QRgb now, QRgb glyph) {
    if (shown == then)
        return now;
    for (int coverage = 1; coverage <= 255; ++coverage)
        if (Blend(glyph, coverage, then) == shown)
            return Blend(glyph, coverage, now);
    return shown;
}

int HalfBlink() {
    return std::max(QGuiApplication::styleHints()->cursorFlashTime() / 2, 1);
}

} // namespace

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(parent) {
    // No length limit: QLineEdit would cut a paste at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    // A box holds a number, which reads left to right whatever else is typed. Fixed, as the
    // Key_Direction_L key fixes it, the direction also spares QLineEdit a search of the whole
    // text for its direction each time it places the cursor, which is at every blink.
    QKeyEvent leftToRight(QEvent::KeyPress, Qt::Key_Direction_L, Qt::NoModifier);
    QLineEdit::keyPressEvent(&leftToRight);
    // The text last: each of the settings above lays out the box's text again.
    setText(text);
    connect(this, &QLineEdit::textChanged, this, [this] { ++edits_; });
}

bool TextBox::Look::SameText(const Look& other) const {
    Look withOtherFrame = *this;
    withOtherFrame.panelState = other.panelState;
    return withOtherFrame == other;
}

bool TextBox::PaintsFromPicture() const {
    return IsLong() && pictured_ && pictured_->SameText(CurrentLook());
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
    if (!pictured_ || !pictured_->SameText(look)) {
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
    if (pictured_->panelState == look.panelState)
        painter.drawPixmap(0, 0, picture_);
    else
        painter.drawImage(0, 0, PictureWithPanel(panel));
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

QImage TextBox::PanelImage(const QStyleOptionFrame& panel) const {
    QImage image(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatioF());
    image.fill(Qt::transparent);
    QPainter painter(&image);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    return image;
}

// The box has gained or lost the focus since the picture was taken, which changes only its frame,
// and the frame reaches inside the text's room by a line: the picture with that line as the frame
// now draws it, wherever the text does not cover it. Laying a long text out again for the frame
// would keep the next box from answering its keys for as long.
QImage TextBox::PictureWithPanel(const QStyleOptionFrame& panel) const {
    QImage shown = picture_.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage then = PanelImage(picturedPanel_);
    const QImage now = PanelImage(panel);
    const QRgb text = palette().text().color().rgba();
    for (int y = 0; y < shown.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        const auto* before = reinterpret_cast<const QRgb*>(then.constScanLine(y));
        const auto* after = reinterpret_cast<const QRgb*>(now.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            if (before[x] != after[x])
                line[x] = Reblended(line[x], before[x], after[x], text);
    }
    return shown;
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
    initStyleOption(&picturedPanel_);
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
        if (IsLong() && isVisible() && !PaintsFromPicture()) {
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
