#include "application.h"
#include "fixed_frame.h"
#include "font_alias.h"
#include "font_configuration.h"
#include "form1.h"
#include "program_end.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    EarlyFontConfiguration fontConfiguration;
    QApplication app(argc, argv);
    fontConfiguration.Wait();
    // Before anything is laid out, so that no text looks for its font twice.
    ResolveFontAlias();
    // Without the desktop file name some desktops show no icon for the window.
    QGuiApplication::setDesktopFileName(ApplicationId());
    Form1 form;
    KeepFrameFixed(&form);
    form.show();
    AddIconAndToolkitTextsOnceShown(&form);
    const int exitCode = QApplication::exec();
    EndBeforeTeardownWhereItHangs(exitCode);
    return exitCode;
}
