#pragma once

#include <QBasicTimer>
#include <QFont>
#include <QLineEdit>
#include <QMargins>
#include <QPixmap>
#include <QSize>
#include <QStyleOptionFrame>

#include <optional>

/// @brief A QLineEdit that stays cheap to repaint however long its text is.
///
/// QLineEdit lays out its whole text again in every paint (for the text's bounding box), so with
/// a megabyte in the box each blink of the cursor costs that layout. Once a long text has stood
/// still for half a blink, TextBox keeps a picture of what QLineEdit painted without the cursor,
/// paints from it, and draws and blinks the cursor itself. Short texts are painted by QLineEdit.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    /// @brief Texts of at least this many characters are painted from the kept picture.
    static constexpr qsizetype kLongText = 4096;

    explicit TextBox(const QString& text, QWidget* parent = nullptr);

    /// @brief Whether a paint now would come from the kept picture (for tests and benchmarks).
    bool PaintsFromPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Everything besides the cursor that the painted box depends on.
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
        int panelState = 0; // focus and hover, as the style sees them
        bool operator==(const Look&) const = default;
        /// The same but for the frame: the picture still holds the text as it is.
        bool SameText(const Look& other) const;
    };

    Look CurrentLook() const;
    bool IsLong() const { return text().size() >= kLongText; }
    void TakePicture();
    void RestartBlinking();
    void DrawCursor(QPainter& painter, const QStyleOptionFrame& panel) const;
    QImage PanelImage(const QStyleOptionFrame& panel) const;
    QImage PictureWithPanel(const QStyleOptionFrame& panel) const;

    quint64 edits_ = 0;            // counts the changes to the text that Look cannot see
    std::optional<Look> pictured_; // how the text looked when the picture was taken
    std::optional<Look> painted_;  // how it looked when QLineEdit last painted it
    QPixmap picture_;
    QStyleOptionFrame picturedPanel_; // the frame as the picture holds it
    QRect cursorRect_;                // QLineEdit's cursorRect() for the picture
    bool cursorOn_ = true;
    QBasicTimer blink_;
    QBasicTimer settle_;
};
