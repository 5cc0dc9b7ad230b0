// The desktop's colour scheme on Linux, from the freedesktop portal's settings, which GNOME's
// and Plasma's portals both answer.
#include "colour_scheme.h"
#include "dark_palette.h"
#include "portal_settings.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>
#include <QStyle>

#include <optional>
#include <utility>

namespace ui {
namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColourSchemeKey = QStringLiteral("color-scheme");
// A running portal answers in a few milliseconds; one that does not answer in this time is
// followed from its next change rather than waited for.
constexpr int kReadTimeoutMs = 500;

// The portal's Read wraps the value in a variant of its own; the signal does not.
ColourScheme SchemeOf(QVariant value) {
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    // 0 no preference, 1 prefer dark, 2 prefer light.
    return value.toUInt() == 1 ? ColourScheme::Dark : ColourScheme::Light;
}

// libdbus would otherwise start a bus of its own (autolaunch) for a program that has none.
bool HasSessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("bus")));
}

// A platform theme that gives a palette of its own (qt6ct's colour scheme, KDE's) is the user's
// choice of colours; without one the application's palette is the style's.
bool ThemeGivesPalette() {
    return QGuiApplication::palette() != QApplication::style()->standardPalette();
}

class PortalColourScheme : public DesktopColourScheme {
public:
    explicit PortalColourScheme(QObject* parent)
        : DesktopColourScheme(parent),
          settings_(kPortal, QStringLiteral("/org/freedesktop/portal/desktop"),
                    QDBusConnection::sessionBus()) {
        // The signal's value reaches its receiver only once its type is known by name; Qt 6.4's
        // D-Bus module does not register it so.
        qRegisterMetaType<QDBusVariant>();
        connect(&settings_, &OrgFreedesktopPortalSettingsInterface::SettingChanged, this,
                [this](const QString& group, const QString& key, const QDBusVariant& value) {
                    if (group == kAppearance && key == kColourSchemeKey)
                        Take(SchemeOf(value.variant()));
                });
        settings_.setTimeout(kReadTimeoutMs);
        // The proxy knows whether the portal runs: it has asked the bus for the name's owner.
        const bool portalRunning = settings_.isValid();
        read_ = settings_.Read(kAppearance, kColourSchemeKey);
        // A portal that is not running yet is started by the call, and its answer followed once
        // it comes, without waiting for it.
        if (!portalRunning) {
            auto* watcher = new QDBusPendingCallWatcher(*read_, this);
            connect(watcher, &QDBusPendingCallWatcher::finished, this,
                    [this](QDBusPendingCallWatcher* call) {
                        TakeAnswer(*call);
                        call->deleteLater();
                    });
            read_.reset();
        }
    }

    // A running portal's answer is waited for, where it has not come while the window was made.
    ColourScheme Current() override {
        if (read_) {
            read_->waitForFinished();
            TakeAnswer(*std::exchange(read_, std::nullopt));
        }
        return DesktopColourScheme::Current();
    }

private:
    void TakeAnswer(const QDBusPendingReply<QDBusVariant>& answer) {
        if (answer.isValid())
            Take(SchemeOf(answer.value().variant()));
    }

    OrgFreedesktopPortalSettingsInterface settings_;
    std::optional<QDBusPendingReply<QDBusVariant>> read_;
};

} // namespace

DesktopColourScheme* WatchDesktopColourScheme(QObject* parent) {
    if (!HasSessionBus() || ThemeGivesPalette() || !QDBusConnection::sessionBus().isConnected())
        return nullptr;
    return new PortalColourScheme(parent);
}

// The style stays, whatever it is: only its colours change. An empty palette gives back the
// platform theme's.
void ShowApplicationIn(ColourScheme scheme) {
    QApplication::setPalette(scheme == ColourScheme::Dark ? DarkPalette() : QPalette());
}

} // namespace ui
