#include "font_configuration.h"

#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(fontconfig)
#include <fontconfig/fontconfig.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#endif

namespace ui {

EarlyFontConfiguration::EarlyFontConfiguration() {
#if QT_CONFIG(fontconfig)
#ifdef __GLIBC__
    // One heap for every thread: in a heap of its own the configuration would keep about
    // 100 kB more, and the program's few threads seldom allocate at once.
    mallopt(M_ARENA_MAX, 1);
#endif
    reading_ = std::thread([] { FcInit(); });
#endif
}

} // namespace ui
