// Starts a program on the current X display, waits until its window with the given title is
// mapped (and, if asked, until the window has a property), reads the peak resident memory of the
// process that made the window, after a settling time if asked, closes the window as the frame's
// close button does (WM_DELETE_WINDOW) and waits for the program to end.
// Prints mapped_ms, peak_rss_kb, icon_widths and exit_code; exits 0 only when all went as expected.
// Whatever way it ends (a timeout, an X error on the program's window, the X server gone, SIGTERM),
// nothing it started is left running: the program runs in a process group of its own, which is
// killed on the way out. The program's output goes to stderr, so that nothing it starts (a
// wineserver) holds the report's stdout open.
//
// Usage: x11_launch --title TITLE [--wait-property NAME] [--settle-ms N] [--timeout-ms N]
//                   -- PROGRAM [ARGS...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The program's process group, once started; the signal and X I/O error handlers end it.
volatile std::sig_atomic_t programGroup = 0;

void EndProgramGroup() {
    if (programGroup > 0)
        kill(-programGroup, SIGKILL);
}

[[noreturn]] void EndOnSignal(int signal) {
    EndProgramGroup();
    _exit(128 + signal);
}

// The X server is gone: Xlib ends the process after this handler, which must not return.
[[noreturn]] int EndOnLostDisplay(Display*) {
    EndProgramGroup();
    _exit(1);
}

// The program's window once found, and the first X error about it or about anything else that
// is not a window which went away while it was looked at (other programs' windows come and go).
Window programWindow = None;
std::optional<XErrorEvent> fatalError;

int NoteXError(Display*, XErrorEvent* error) {
    const bool goneWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
    if ((!goneWindow || error->resourceid == programWindow) && !fatalError)
        fatalError = *error;
    return 0;
}

// The program started with fork and exec, in a process group of its own.
class Program {
public:
    explicit Program(std::vector<char*> command) {
        pid_ = fork();
        if (pid_ < 0) {
            std::perror("x11_launch: fork");
            std::exit(2);
        }
        if (pid_ == 0) {
            setpgid(0, 0);
            dup2(STDERR_FILENO, STDOUT_FILENO);
            execvp(command[0], command.data());
            std::perror("x11_launch: exec");
            _exit(127);
        }
        programGroup = pid_;
        setpgid(pid_, pid_); // also here, so that the group exists before either goes on
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { Kill(); }

    pid_t pid() const { return pid_; }

    // Whether it has ended; notes its exit code when it has.
    bool Ended() {
        int status = 0;
        if (!exitCode_ && waitpid(pid_, &status, WNOHANG) == pid_)
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return exitCode_.has_value();
    }

    std::optional<int> exitCode() const { return exitCode_; }

    // Ends the program and whatever else runs in its group.
    void Kill() {
        kill(-pid_, SIGKILL);
        if (!Ended())
            waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_;
    std::optional<int> exitCode_;
};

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
                         if (!widths.empty())
                             widths += ',';
                         widths += std::to_string(values[i]);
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
std::optional<Window> WaitForWindow(Display* display, const std::string& title, Program& program,
                                    Clock::time_point deadline) {
    while (Clock::now() < deadline && !fatalError) {
        if (program.Ended())
            return std::nullopt;
        while (XPending(display) && Clock::now() < deadline) { // other windows may keep it busy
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

std::optional<int> WaitForExit(Program& program, Clock::time_point deadline) {
    while (!program.Ended() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return program.exitCode();
}

void ReportXError(Display* display, const XErrorEvent& error) {
    char text[256] = "";
    XGetErrorText(display, error.error_code, text, sizeof text);
    std::fprintf(stderr, "x11_launch: X error %s (request %d) on 0x%lx\n", text, error.request_code,
                 error.resourceid);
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
    // Closed on every way out, so that the connection's memory goes back too.
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> connection(XOpenDisplay(nullptr),
                                                                        XCloseDisplay);
    Display* display = connection.get();
    if (!display) {
        std::fprintf(stderr, "x11_launch: cannot open the X display\n");
        return 2;
    }
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC); // the program opens its own
    XSetErrorHandler(NoteXError);
    XSetIOErrorHandler(EndOnLostDisplay);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, EndOnSignal);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    Program program(options->command);
    const auto deadline = start + std::chrono::milliseconds(options->timeoutMs);
    const std::optional<Window> window = WaitForWindow(display, options->title, program, deadline);
    if (!window) {
        if (fatalError)
            ReportXError(display, *fatalError);
        std::fprintf(stderr, "x11_launch: no window titled \"%s\" was mapped\n",
                     options->title.c_str());
        return 1;
    }
    programWindow = *window;
    const double mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("mapped_ms=%.1f\n", mappedMs);
    if (!options->waitProperty.empty() &&
        !WaitForProperty(display, *window, options->waitProperty.c_str(), deadline))
        std::fprintf(stderr, "x11_launch: the window never got %s\n",
                     options->waitProperty.c_str());
    std::this_thread::sleep_for(std::chrono::milliseconds(options->settleMs));
    std::printf("peak_rss_kb=%ld\n", PeakResidentKb(ProcessOf(display, *window, program.pid())));
    std::printf("icon_widths=%s\n", IconWidths(display, *window).c_str());

    SendDeleteWindow(display, *window);
    XSync(display, False);
    if (fatalError) {
        ReportXError(display, *fatalError);
        return 1;
    }
    const std::optional<int> exitCode =
        WaitForExit(program, Clock::now() + std::chrono::milliseconds(options->timeoutMs));
    if (!exitCode) {
        std::fprintf(stderr, "x11_launch: the program did not end when its window was closed\n");
        return 1;
    }
    std::printf("exit_code=%d\n", *exitCode);
    return *exitCode == 0 ? 0 : 1;
}
