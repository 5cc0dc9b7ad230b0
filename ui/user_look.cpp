#include "user_look.h"

#include <QByteArray>
#include <QtGlobal>

#include <span>

namespace ui {
namespace {

bool NamesDarkMode(QByteArrayView platform) {
    return platform.contains("darkmode");
}

} // namespace

bool UserChoseLook(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE") ||
        NamesDarkMode(qgetenv("QT_QPA_PLATFORM")))
        return true;
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const QByteArrayView argument(arguments[i]);
        // Qt takes its options with one dash or two, the value after a blank or an '='.
        const QByteArrayView option = argument.startsWith("--") ? argument.sliced(1) : argument;
        if (option == "-style" || option.startsWith("-style="))
            return true;
        if (option.startsWith("-platform") &&
            (NamesDarkMode(option) ||
             (i + 1 < arguments.size() && NamesDarkMode(arguments[i + 1]))))
            return true;
    }
    return false;
}

} // namespace ui
