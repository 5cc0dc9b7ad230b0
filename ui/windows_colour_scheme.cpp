// The desktop's colour scheme on Windows: the app mode of Settings' colours, which Windows keeps
// in the user's registry, unless high contrast is on, whose system colours then stand.
#include "app_mode.h"
#include "colour_scheme.h"
#include "dark_palette.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QWidget>
#include <QWinEventNotifier>

#include <dwmapi.h>
#include <windows.h>

namespace ui {
namespace {

constexpr wchar_t kPersonalize[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
// DWMWA_USE_IMMERSIVE_DARK_MODE of Windows 10 20H1 and later, which mingw-w64's headers lack.
constexpr DWORD kDarkTitleBar = 20;

bool HighContrast() {
    HIGHCONTRASTW settings{};
    settings.cbSize = sizeof settings;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof settings, &settings, 0) &&
           (settings.dwFlags & HCF_HIGHCONTRASTON);
}

ColourScheme SchemeOf(HKEY personalize) {
    DWORD light = 1;
    DWORD size = sizeof light;
    const bool read = RegGetValueW(personalize, nullptr, L"AppsUseLightTheme", RRF_RT_REG_DWORD,
                                   nullptr, &light, &size) == ERROR_SUCCESS;
    return SchemeOfAppMode(read ? std::optional<unsigned long>(light) : std::nullopt,
                           HighContrast());
}

class WindowsColourScheme : public DesktopColourScheme {
public:
    WindowsColourScheme(QObject* parent, HKEY personalize)
        : DesktopColourScheme(parent), personalize_(personalize),
          changed_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {
        Take(SchemeOf(personalize));
        notifier_.setHandle(changed_);
        connect(&notifier_, &QWinEventNotifier::activated, this, [this] {
            WatchNextChange();
            Take(SchemeOf(personalize_));
        });
        WatchNextChange();
        notifier_.setEnabled(true);
    }
    WindowsColourScheme(const WindowsColourScheme&) = delete;
    WindowsColourScheme& operator=(const WindowsColourScheme&) = delete;
    ~WindowsColourScheme() override {
        notifier_.setEnabled(false);
        RegCloseKey(personalize_);
        CloseHandle(changed_);
    }

private:
    // The registry signals one change for each request.
    void WatchNextChange() {
        RegNotifyChangeKeyValue(personalize_, FALSE, REG_NOTIFY_CHANGE_LAST_SET, changed_, TRUE);
    }

    HKEY personalize_;
    HANDLE changed_;
    QWinEventNotifier notifier_;
};

// Each window's title bar as dark as its content, the windows shown later (a message) too.
class TitleBars : public QObject {
public:
    static TitleBars& Instance() {
        static auto* bars = new TitleBars;
        return *bars;
    }

    void Show(ColourScheme scheme) {
        dark_ = scheme == ColourScheme::Dark;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                Paint(window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            if (auto* widget = static_cast<QWidget*>(watched); widget->isWindow())
                Paint(widget);
        return false;
    }

private:
    TitleBars() : QObject(QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    void Paint(QWidget* window) const {
        const BOOL dark = dark_;
        DwmSetWindowAttribute(reinterpret_cast<HWND>(window->winId()), kDarkTitleBar, &dark,
                              sizeof dark);
    }

    bool dark_ = false;
};

} // namespace

DesktopColourScheme* WatchDesktopColourScheme(QObject* parent) {
    HKEY personalize = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kPersonalize, 0, KEY_QUERY_VALUE | KEY_NOTIFY,
                      &personalize) != ERROR_SUCCESS)
        return nullptr;
    return new WindowsColourScheme(parent, personalize);
}

// Windows' own style draws its controls light whatever the palette, so dark takes Fusion, as
// Qt's own dark mode does; light gives back the style Windows had and its system colours.
void ShowApplicationIn(ColourScheme scheme) {
    static const QString windowsStyle = QApplication::style()->name();
    if (scheme == ColourScheme::Dark) {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(DarkPalette());
    } else {
        QApplication::setPalette(QPalette());
        QApplication::setStyle(windowsStyle);
    }
    TitleBars::Instance().Show(scheme);
}

} // namespace ui
