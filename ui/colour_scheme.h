#pragma once

#include <QObject>

namespace ui {

/// @brief The desktop's choice between light and dark windows; Light also stands for no choice.
enum class ColourScheme { Light, Dark };

/// @brief The desktop's colour scheme, read where the platform keeps it (the freedesktop portal,
/// Windows' app mode) and followed while the program runs.
class DesktopColourScheme : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// @brief The scheme the desktop asks for now; the first call may wait for the desktop's
    /// answer to the question asked when the object was made.
    virtual ColourScheme Current() { return current_; }

signals:
    void Changed(ui::ColourScheme scheme);

protected:
    /// @brief The desktop asks for @p scheme now; Changed tells it where it differs.
    void Take(ColourScheme scheme) {
        if (scheme == current_)
            return;
        current_ = scheme;
        emit Changed(scheme);
    }

private:
    ColourScheme current_ = ColourScheme::Light;
};

/// @brief The desktop's scheme as this platform gives it, owned by @p parent; nullptr where the
/// window keeps its colours whatever the desktop says: no session bus, or a palette the user's
/// platform theme gives (qt6ct, KDE's), or Windows' high contrast colours.
DesktopColourScheme* WatchDesktopColourScheme(QObject* parent);

/// @brief Shows the application's windows in @p scheme, as this platform draws it.
void ShowApplicationIn(ColourScheme scheme);

} // namespace ui
