#include "application.h"
#include "desktop_colours.h"
#include "fixed_frame.h"
#include "font_alias.h"
#include "font_configuration.h"
#include "form1.h"
#include "program_end.h"
#include "user_look.h"

#include <QApplication>

#include <optional>

int main(int argc, char* argv[]) {
    ui::EarlyFontConfiguration fontConfiguration;
    const bool userChoseLook = ui::UserChoseLook(argc, argv);
    QApplication app(argc, argv);
    fontConfiguration.Wait();
    // Before anything is laid out, so that no text looks for its font twice.
    ui::ResolveFontAlias();
    // Without the desktop file name some desktops show no icon for the window.
    QGuiApplication::setDesktopFileName(ui::ApplicationId());
    // Asked now, answered while the form is made.
    std::optional<ui::DesktopColours> desktopColours;
    if (!userChoseLook)
        desktopColours.emplace();
    ui::Form1 form;
    ui::KeepFrameFixed(&form);
    if (desktopColours)
        desktopColours->Follow();
    form.show();
    ui::AddIconAndToolkitTextsOnceShown(&form);
    const int exitCode = QApplication::exec();
    ui::EndBeforeTeardownWhereItHangs(exitCode);
    return exitCode;
}
