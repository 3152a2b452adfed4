// Asks a window to close as a window manager's close button does: a WM_DELETE_WINDOW message.
//     wm_close WINDOW-ID
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

// Checks the argument before connecting to the X server, then sends one client message and waits
// for the server to handle it. Exits with 2 for bad usage, 1 when the display cannot be opened or
// the send fails, else 0.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wm_close WINDOW-ID\n");
        return 2;
    }
    char* end = nullptr;
    const unsigned long id = std::strtoul(argv[1], &end, 0);
    // Base 0 accepts decimal and hex, so "0x40" gives 64; "12x" stops at the x and is refused, as
    // is an empty argument.
    if (end == argv[1] || *end != '\0') {
        std::fprintf(stderr, "wm_close: not a window id: %s\n", argv[1]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "wm_close: cannot open the display\n");
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers to the client that created the window, whatever
    // events it selected.
    const Status sent = XSendEvent(display, id, False, NoEventMask, &event);
    // An id that names no window raises its X error by here, and Xlib's default handler ends the
    // process.
    XSync(display, False);
    XCloseDisplay(display);
    return sent ? 0 : 1;
}
