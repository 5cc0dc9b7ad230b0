#pragma once

#include <QWidget>

namespace ui {

/// @brief Tells screen readers of an outcome without moving the focus.
///
/// It has no size and draws nothing. Assistive technology knows it as a notification, and
/// screen readers speak a notification's name when it is shown: each Announce shows it again.
class Announcement : public QWidget {
    Q_OBJECT

public:
    explicit Announcement(QWidget* parent);

    void Announce(const QString& text);
};

} // namespace ui
