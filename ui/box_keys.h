#pragma once

#include <QObject>

namespace ui {

/// @brief Makes a box take keys as the user means them, whatever the keyboard layout.
///
/// The keypad's decimal key types the decimal point the boxes read, "." (on the Russian layout
/// it types ","). Ctrl with the Russian letters on the keys of A, C, V, X, Y and Z selects,
/// copies, pastes, cuts, redoes and undoes as on a Latin layout: with no Latin layout beside the
/// Russian one, Qt would look for a shortcut on the Russian letter and find none.
class BoxKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui
