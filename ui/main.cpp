#include "application.h"
#include "fixed_frame.h"
#include "font_alias.h"
#include "font_configuration.h"
#include "form1.h"
#ifdef Q_OS_WASM
#include "page_address.h"
#include "page_font.h"
#include "page_mirror.h"
#endif
#include "program_end.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    EarlyFontConfiguration fontConfiguration;
    QApplication app(argc, argv);
    fontConfiguration.Wait();
#ifdef Q_OS_WASM
    QApplication::setFont(PageFont());
#endif
    // Before anything is laid out, so that no text looks for its font twice.
    ResolveFontAlias();
    // Without the desktop file name some desktops show no icon for the window.
    QGuiApplication::setDesktopFileName(ApplicationId());
    Form1 form;
    KeepFrameFixed(&form);
    form.show();
#ifdef Q_OS_WASM
    MirrorInPage(&form);
    KeepInputsInAddress(&form);
#endif
    AddIconAndToolkitTextsOnceShown(&form);
    const int exitCode = QApplication::exec();
    EndBeforeTeardownWhereItHangs(exitCode);
    return exitCode;
}
