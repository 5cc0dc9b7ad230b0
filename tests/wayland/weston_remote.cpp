// A weston module that lets a test act as the desktop's user: it closes every window as a
// window's close button does (xdg_toplevel.close) and types on a keyboard of its own.
//
// weston --modules=weston_remote.so, with WESTON_REMOTE_DIR naming a folder, reads commands from
// the FIFO DIR/commands, one a line:
//   close            asks every toplevel window to close
//   tap CODE...      presses and releases each key (evdev codes, as in linux/input-event-codes.h)
//   hold CODE        presses a key and keeps it down (a modifier), free CODE releases it
//   count            does nothing more than the reply
// After each command it writes "SERIAL TOPLEVELS" to DIR/reply: the command's number, from 1,
// and the number of toplevel windows mapped.
#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>
#include <weston/weston.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>

// Exported by libweston 10 for its backends, without an installed header.
extern "C" {
void weston_seat_init(weston_seat* seat, weston_compositor* compositor, const char* name);
int weston_seat_init_keyboard(weston_seat* seat, xkb_keymap* keymap);
void notify_key(weston_seat* seat, const timespec* time, uint32_t key, wl_keyboard_key_state state,
                weston_key_state_update update);
}

namespace {

struct Remote {
    weston_compositor* compositor = nullptr;
    weston_seat seat{};
    std::string directory;
    std::string pending;
    unsigned serial = 0;
};

template <typename Visit> void ForEachToplevel(weston_compositor* compositor, Visit visit) {
    weston_layer* layer;
    wl_list_for_each(layer, &compositor->layer_list, link) {
        weston_view* view;
        wl_list_for_each(view, &layer->view_list.link, layer_link.link) {
            if (weston_surface_is_desktop_surface(view->surface) &&
                weston_surface_is_mapped(view->surface))
                visit(weston_surface_get_desktop_surface(view->surface));
        }
    }
}

void Key(Remote& remote, uint32_t code, wl_keyboard_key_state state) {
    timespec now{};
    weston_compositor_get_time(&now);
    notify_key(&remote.seat, &now, code, state, STATE_UPDATE_AUTOMATIC);
}

void Run(Remote& remote, const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    uint32_t code = 0;
    if (command == "close")
        ForEachToplevel(remote.compositor, weston_desktop_surface_close);
    else if (command == "tap")
        while (words >> code) {
            Key(remote, code, WL_KEYBOARD_KEY_STATE_PRESSED);
            Key(remote, code, WL_KEYBOARD_KEY_STATE_RELEASED);
        }
    else if (command == "hold" && words >> code)
        Key(remote, code, WL_KEYBOARD_KEY_STATE_PRESSED);
    else if (command == "free" && words >> code)
        Key(remote, code, WL_KEYBOARD_KEY_STATE_RELEASED);
    else if (command != "count")
        weston_log("weston_remote: unknown command: %s\n", line.c_str());

    int toplevels = 0;
    ForEachToplevel(remote.compositor, [&](weston_desktop_surface*) { ++toplevels; });
    // Written whole under another name, then renamed, so a reader never sees half a reply.
    const std::string reply = remote.directory + "/reply";
    if (FILE* file = std::fopen((reply + ".new").c_str(), "w")) {
        std::fprintf(file, "%u %d\n", ++remote.serial, toplevels);
        std::fclose(file);
        std::rename((reply + ".new").c_str(), reply.c_str());
    }
}

int OnCommands(int fd, uint32_t, void* data) {
    auto& remote = *static_cast<Remote*>(data);
    char bytes[256];
    for (ssize_t count; (count = read(fd, bytes, sizeof bytes)) > 0;)
        remote.pending.append(bytes, static_cast<std::size_t>(count));
    for (std::size_t end; (end = remote.pending.find('\n')) != std::string::npos;) {
        const std::string line = remote.pending.substr(0, end);
        remote.pending.erase(0, end + 1);
        Run(remote, line);
    }
    return 0;
}

} // namespace

extern "C" WL_EXPORT int wet_module_init(weston_compositor* compositor, int*, char**) {
    const char* directory = std::getenv("WESTON_REMOTE_DIR");
    if (!directory) {
        weston_log("weston_remote: WESTON_REMOTE_DIR is not set\n");
        return -1;
    }
    auto* remote = new Remote; // lives as long as the compositor
    remote->compositor = compositor;
    remote->directory = directory;
    weston_seat_init(&remote->seat, compositor, "remote");
    if (weston_seat_init_keyboard(&remote->seat, nullptr) < 0)
        return -1;
    const std::string fifo = remote->directory + "/commands";
    mkfifo(fifo.c_str(), 0600);
    // Open for writing too, so that the FIFO never reads as closed between two writers.
    const int fd = open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), fd, WL_EVENT_READABLE,
                         OnCommands, remote);
    return 0;
}
