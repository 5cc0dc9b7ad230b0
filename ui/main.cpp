#include "application.h"
#include "fixed_frame.h"
#include "form1.h"
#ifdef Q_OS_WASM
#include "page_mirror.h"
#endif
#include "program_end.h"
#include "toolkit_translation.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
#ifdef Q_OS_WASM
    // A browser lends Qt none of its fonts. Qt's web platform carries DejaVu Sans 2.37, the font
    // (the same metrics) the form is laid out in on Linux desktops, but starts with another.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
#endif
    InstallToolkitTranslation(&app);
    // Without the desktop file name some desktops show no icon for the window.
    QGuiApplication::setDesktopFileName(ApplicationId());
    Form1 form;
    KeepFrameFixed(&form);
    form.show();
#ifdef Q_OS_WASM
    MirrorInPage(&form);
#endif
    // Decoding the icon takes longer than anything else at start: the window appears first and
    // the frame gets its icon from the event loop a moment later.
    QTimer::singleShot(0, &app, [] { QApplication::setWindowIcon(ApplicationIcon()); });
    const int exitCode = QApplication::exec();
    EndBeforeTeardownWhereItHangs(exitCode);
    return exitCode;
}
