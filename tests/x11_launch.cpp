// Starts a program on the current X display, waits until its window with the given title is
// mapped (and, if asked, until the window has a property), reads the peak resident memory of the
// process that made the window, after a settling time if asked, closes the window as the frame's
// close button does (WM_DELETE_WINDOW) and waits for the program to end. Prints mapped_ms,
// peak_rss_kb, icon_widths and exit_code; exits 0 only when all went as expected.
//
// Usage: x11_launch --title TITLE [--wait-property NAME] [--settle-ms N] [--timeout-ms N]
//                   -- PROGRAM [ARGS...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::string title;
    std::string waitProperty;
    int settleMs = 0;
    int timeoutMs = 20000;
    std::vector<char*> command;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc)
            return std::nullopt;
        if (flag == "--title")
            options.title = argv[++i];
        else if (flag == "--wait-property")
            options.waitProperty = argv[++i];
        else if (flag == "--settle-ms")
            options.settleMs = std::stoi(argv[++i]);
        else if (flag == "--timeout-ms")
            options.timeoutMs = std::stoi(argv[++i]);
        else
            return std::nullopt;
    }
    for (++i; i < argc; ++i)
        options.command.push_back(argv[i]);
    if (options.title.empty() || options.command.empty())
        return std::nullopt;
    options.command.push_back(nullptr);
    return options;
}

// Calls use(items, count) with a window property's items, if the window has the property.
template <typename Use>
void WithProperty(Display* display, Window window, const char* name, Atom type, long maxLength,
                  Use use) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, maxLength, False,
                           type, &actualType, &format, &count, &after, &data) == Success &&
        data) {
        use(data, count);
        XFree(data);
    }
}

std::string TitleOf(Display* display, Window window) {
    std::string title;
    WithProperty(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False), 1024,
                 [&](const unsigned char* data, unsigned long count) {
                     title.assign(reinterpret_cast<const char*>(data), count);
                 });
    return title;
}

// The widths of the icons in _NET_WM_ICON, which holds width, height and pixels of each.
std::string IconWidths(Display* display, Window window) {
    std::string widths;
    WithProperty(display, window, "_NET_WM_ICON", XA_CARDINAL, 1 << 20,
                 [&](const unsigned char* data, unsigned long count) {
                     const auto* values = reinterpret_cast<const long*>(data); // format 32: long
                     for (unsigned long i = 0; i + 1 < count;) {
                         widths += (widths.empty() ? "" : ",") + std::to_string(values[i]);
                         i += 2 + static_cast<unsigned long>(values[i] * values[i + 1]);
                     }
                 });
    return widths.empty() ? "none" : widths;
}

// The process that made the window, as the window names it (_NET_WM_PID): under wine not the
// launcher started here but the program's own process.
pid_t ProcessOf(Display* display, Window window, pid_t fallback) {
    pid_t pid = fallback;
    WithProperty(display, window, "_NET_WM_PID", XA_CARDINAL, 1,
                 [&](const unsigned char* data, unsigned long count) {
                     if (count == 1) // format 32: long
                         pid = static_cast<pid_t>(*reinterpret_cast<const long*>(data));
                 });
    return pid;
}

long PeakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

void SendDeleteWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Under a window manager the program's window is mapped inside its frame, where the root
// window hears nothing of it: watches the window itself for its MapNotify, and returns it if it
// is mapped already.
Window WatchFramed(Display* display, Window window) {
    XSelectInput(display, window, StructureNotifyMask);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state == IsUnmapped)
        return None;
    XSelectInput(display, window, PropertyChangeMask);
    return window;
}

// Waits for a MapNotify of a window with the title; the title may also arrive after the map.
std::optional<Window> WaitForWindow(Display* display, const std::string& title, pid_t child,
                                    Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return std::nullopt;
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            Window window = None;
            if (event.type == MapNotify)
                window = event.xmap.window;
            else if (event.type == PropertyNotify)
                window = event.xproperty.window;
            else if (event.type == ReparentNotify) // a window manager frames a new window:
                window = WatchFramed(display, event.xreparent.window);
            if (window == None)
                continue;
            if (event.type == MapNotify) // watch for the title, and later properties, to come
                XSelectInput(display, window, PropertyChangeMask);
            if (TitleOf(display, window) == title)
                return window;
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 10);
    }
    return std::nullopt;
}

bool HasProperty(Display* display, Window window, const char* name) {
    bool has = false;
    WithProperty(display, window, name, AnyPropertyType, 1,
                 [&](const unsigned char*, unsigned long) { has = true; });
    return has;
}

// Waits until the window has the property: it may be set at once or from the program's event
// loop a moment after the window is mapped. Property changes are selected from the map on.
bool WaitForProperty(Display* display, Window window, const char* name,
                     Clock::time_point deadline) {
    const Atom atom = XInternAtom(display, name, False);
    while (!HasProperty(display, window, name)) {
        if (Clock::now() >= deadline)
            return false;
        XEvent event;
        while (XCheckTypedWindowEvent(display, window, PropertyNotify, &event))
            if (event.xproperty.atom == atom)
                break;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 10);
    }
    return true;
}

std::optional<int> WaitForExit(pid_t child, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: x11_launch --title TITLE [--wait-property NAME] [--settle-ms N] "
                     "[--timeout-ms N] -- PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x11_launch: cannot open the X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(options->command[0], options->command.data());
        std::perror("x11_launch: exec");
        _exit(127);
    }
    const auto deadline = start + std::chrono::milliseconds(options->timeoutMs);
    const std::optional<Window> window = WaitForWindow(display, options->title, child, deadline);
    if (!window) {
        std::fprintf(stderr, "x11_launch: no window titled \"%s\" was mapped\n",
                     options->title.c_str());
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }
    const double mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("mapped_ms=%.1f\n", mappedMs);
    if (!options->waitProperty.empty() &&
        !WaitForProperty(display, *window, options->waitProperty.c_str(), deadline))
        std::fprintf(stderr, "x11_launch: the window never got %s\n",
                     options->waitProperty.c_str());
    std::this_thread::sleep_for(std::chrono::milliseconds(options->settleMs));
    std::printf("peak_rss_kb=%ld\n", PeakResidentKb(ProcessOf(display, *window, child)));
    std::printf("icon_widths=%s\n", IconWidths(display, *window).c_str());

    SendDeleteWindow(display, *window);
    const std::optional<int> exitCode =
        WaitForExit(child, Clock::now() + std::chrono::milliseconds(options->timeoutMs));
    if (!exitCode) {
        std::fprintf(stderr, "x11_launch: the program did not end when its window was closed\n");
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }
    std::printf("exit_code=%d\n", *exitCode);
    XCloseDisplay(display);
    return *exitCode == 0 ? 0 : 1;
}
