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

namespace ui {
namespace {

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

bool TextBox::PaintsFromPicture() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return IsLong() && PictureFor(panel);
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

TextBox::Frame TextBox::FrameOf(const QStyleOptionFrame& panel) const {
    QImage image(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatioF());
    image.fill(Qt::transparent);
    QPainter painter(&image);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    return {image, style()->subElementRect(QStyle::SE_LineEditContents, &panel, this)};
}

const TextBox::Picture* TextBox::PictureFor(const QStyleOptionFrame& panel) const {
    if (!pictured_ || *pictured_ != CurrentLook())
        return nullptr;
    const Frame frame = FrameOf(panel);
    const auto found = std::ranges::find(pictures_, frame, &Picture::frame);
    return found == pictures_.end() ? nullptr : &*found;
}

void TextBox::paintEvent(QPaintEvent* event) {
    if (!IsLong() || PictureStyle::Instance()->Pictures(this)) {
        QLineEdit::paintEvent(event);
        return;
    }
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const Picture* picture = PictureFor(panel);
    if (!picture) {
        // Something changed: QLineEdit paints it (and its own cursor), and may scroll the text
        // while doing so, which makes any earlier picture wrong. New ones are taken when the text
        // has looked the same for half a blink.
        pictured_.reset();
        QLineEdit::paintEvent(event);
        const Look look = CurrentLook();
        if (painted_ != look || !settle_.isActive()) {
            painted_ = look;
            RestartBlinking();
            settle_.start(HalfBlink(), this);
        }
        return;
    }
    QPainter painter(this);
    // The panel as QLineEdit draws it, then the picture of what is inside its frame, where the
    // picture is opaque: around the frame it would be blended with what is behind the box a
    // second time.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setClipRect(picture->frame.contents);
    painter.drawPixmap(0, 0, picture->pixels);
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

TextBox::Picture TextBox::PictureIn(QStyleOptionFrame panel) {
    QPixmap pixels(size() * devicePixelRatioF());
    pixels.setDevicePixelRatio(devicePixelRatioF());
    pixels.fill(Qt::transparent);
    PictureStyle::Instance()->Picture(this, &pixels, panel.state);
    return {pixels, FrameOf(panel)};
}

void TextBox::TakePictures() {
    // Only a box that has held a long text needs the style; the others start without its cost.
    PictureStyle* pictureStyle = PictureStyle::Instance();
    if (style() != pictureStyle)
        setStyle(pictureStyle);
    // Read before the pictures, which QLineEdit paints with a cursor of no width: cursorRect()
    // is for the width it last painted with, in the paint the pictures take the place of.
    cursorRect_ = cursorRect();
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    pictures_.clear();
    pictures_.push_back(PictureIn(panel));
    // Tab out of the box changes its frame alone. Laying the text out again then would keep the
    // next box from answering its keys for as long: the picture without the focus is taken now.
    if (panel.state & QStyle::State_HasFocus) {
        panel.state &= ~QStyle::State_HasFocus;
        pictures_.push_back(PictureIn(panel));
    }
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
            TakePictures();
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

} // namespace ui
