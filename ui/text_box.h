#pragma once

#include <QBasicTimer>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QMargins>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QStyleOptionFrame>

#include <optional>
#include <vector>

namespace ui {

/// @brief A QLineEdit that stays cheap to repaint however long its text is.
///
/// QLineEdit lays out its whole text again in every paint (for the text's bounding box), so with
/// a megabyte in the box each blink of the cursor costs that layout. Once a long text has stood
/// still for half a blink, TextBox keeps pictures of what QLineEdit painted without the cursor,
/// paints from them, and draws and blinks the cursor itself. Losing the focus changes only the
/// frame, so a box with the focus also keeps a picture in the frame it has without: Tab out of
/// it is painted at once. Short texts are painted by QLineEdit.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    /// @brief Texts of at least this many characters are painted from the kept pictures.
    static constexpr qsizetype kLongText = 4096;

    explicit TextBox(const QString& text, QWidget* parent = nullptr);

    /// @brief Whether a paint now would come from a kept picture (for tests and benchmarks).
    bool PaintsFromPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Everything besides the cursor and the frame that the painted box depends on.
    struct Look {
        quint64 edits = 0;
        int cursor = 0;
        int selectionStart = 0;
        int selectionLength = 0;
        QSize size;
        QFont font;
        qint64 palette = 0;
        int colorGroup = 0;
        bool enabled = false;
        bool readOnly = false;
        bool frame = false;
        int echoMode = 0;
        int alignment = 0;
        int direction = 0;
        QMargins margins;
        qreal pixelRatio = 1;
        bool operator==(const Look&) const = default;
    };

    // The frame as the style draws it and the room it leaves the text: a picture taken in one
    // frame serves wherever the style draws the same.
    struct Frame {
        QImage image;
        QRect contents;
        bool operator==(const Frame&) const = default;
    };

    struct Picture {
        QPixmap pixels; // opaque inside the frame's contents
        Frame frame;
    };

    Look CurrentLook() const;
    bool IsLong() const { return text().size() >= kLongText; }
    Frame FrameOf(const QStyleOptionFrame& panel) const;
    const Picture* PictureFor(const QStyleOptionFrame& panel) const;
    Picture PictureIn(QStyleOptionFrame panel);
    void TakePictures();
    void RestartBlinking();
    void DrawCursor(QPainter& painter, const QStyleOptionFrame& panel) const;

    quint64 edits_ = 0;             // counts the changes to the text that Look cannot see
    std::optional<Look> pictured_;  // how the text looked when the pictures were taken
    std::optional<Look> painted_;   // how it looked when QLineEdit last painted it
    std::vector<Picture> pictures_; // in the frame the box had, and without the focus it had
    QRect cursorRect_;              // QLineEdit's cursorRect() for the pictures
    bool cursorOn_ = true;
    QBasicTimer blink_;
    QBasicTimer settle_;
};

} // namespace ui
