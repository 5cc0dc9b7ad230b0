// Maps top-level windows and destroys them at once, over and over, as short-lived windows of
// other programs come and go; prints "flashing" once the first has come and gone.
// Usage: x11_flash   (runs until it is killed)
#include <X11/Xlib.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x11_flash: cannot open the X display\n");
        return 2;
    }
    for (bool first = true;; first = false) {
        const Window window =
            XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 40, 40, 0, 0, 0);
        XStoreName(display, window, "flash");
        XMapWindow(display, window);
        XDestroyWindow(display, window);
        XSync(display, False);
        if (first) {
            std::puts("flashing");
            std::fflush(stdout);
        }
    }
}
