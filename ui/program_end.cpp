/*
 * On Wayland, flushes the C output streams and exits without destructors or atexit handlers;
 * elsewhere returns.
 */
#include "program_end.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace ui {

void EndBeforeTeardownWhereItHangs(int exitCode) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace ui
