#include "application.h"
#include "desktop_colours.h"
#include "fixed_frame.h"
#include "font_alias.h"
#include "font_configuration.h"
#include "form1.h"
#include "program_end.h"
#include "user_look.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ui::EarlyFontConfiguration fontConfiguration;
    const bool userChoseLook = ui::UserChoseLook(argc, argv);
    QApplication app(argc, argv);
    fontConfiguration.Wait();
    // Before anything is laid out, so that no text looks for its font twice.
    ui::ResolveFontAlias();
    // Without the desktop file name some desktops show no icon for the window.
    QGuiApplication::setDesktopFileName(ui::ApplicationId());
    if (!userChoseLook)
        ui::FollowDesktopColours();
    ui::Form1 form;
    ui::KeepFrameFixed(&form);
    form.show();
    ui::AddIconAndToolkitTextsOnceShown(&form);
    const int exitCode = QApplication::exec();
    ui::EndBeforeTeardownWhereItHangs(exitCode);
    return exitCode;
}
