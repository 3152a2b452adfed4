// Looks at an X server as a user would see it, for tests that drive whole programs:
//   xprobe find NAME          the top-level window named NAME: "id x y width height"
//   xprobe children ID        its child windows, one "id x y width height" a line (root coordinates)
//   xprobe capture X Y W H    what the screen shows in that rectangle, as a binary PPM on stdout
//   xprobe cursor             "hidden" when the pointer's image is fully transparent, else "visible"
//   xprobe close ID           asks the window to close, as a window manager's close button does
// Exit status 0 on success, 1 when the thing asked for is not there, 2 on a usage error.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

Display* display = nullptr;

std::optional<std::string> nameOf(::Window window) {
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False, utf8,
                           &actual, &format, &count, &after, &data) == Success &&
        actual != None && data) {
        std::string name(reinterpret_cast<char*>(data), count);
        XFree(data);
        return name;
    }
    char* plain = nullptr;
    if (XFetchName(display, window, &plain) && plain) {
        std::string name(plain);
        XFree(plain);
        return name;
    }
    return std::nullopt;
}

void printGeometry(::Window window) {
    XWindowAttributes a{};
    XGetWindowAttributes(display, window, &a);
    int x = 0, y = 0;
    ::Window child = None;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    std::printf("%lu %d %d %d %d\n", window, x, y, a.width, a.height);
}

int find(const char* name) {
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 1;
    int status = 1;
    for (unsigned i = 0; i < count && status; ++i) {
        XWindowAttributes a{};
        if (nameOf(children[i]) == name && XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable) {
            printGeometry(children[i]);
            status = 0;
        }
    }
    XFree(children);
    return status;
}

int listChildren(::Window window) {
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return 1;
    for (unsigned i = 0; i < count; ++i)
        printGeometry(children[i]);
    XFree(children);
    return 0;
}

int capture(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0)
        return 2;
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image)
        return 1;
    auto channel = [](unsigned long value, unsigned long mask) {
        int shift = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        return static_cast<unsigned char>((value >> shift) & mask);
    };
    std::printf("P6\n%d %d\n255\n", width, height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const unsigned long value = XGetPixel(image, column, row);
            const unsigned char rgb[3] = {channel(value, image->red_mask), channel(value, image->green_mask),
                                          channel(value, image->blue_mask)};
            std::fwrite(rgb, 1, 3, stdout);
        }
    XDestroyImage(image);
    return 0;
}

int cursor() {
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (!image)
        return 1;
    bool visible = false;
    for (unsigned long i = 0; i < static_cast<unsigned long>(image->width) * image->height; ++i)
        if ((image->pixels[i] >> 24) & 0xff)
            visible = true;
    XFree(image);
    std::printf("%s\n", visible ? "visible" : "hidden");
    return 0;
}

int close(::Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xprobe: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors); // a window that went meanwhile is "not there"
    const std::string command = argv[1];
    int status = 2;
    if (command == "find" && argc == 3)
        status = find(argv[2]);
    else if (command == "children" && argc == 3)
        status = listChildren(std::strtoul(argv[2], nullptr, 0));
    else if (command == "capture" && argc == 6)
        status = capture(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    else if (command == "cursor" && argc == 2)
        status = cursor();
    else if (command == "close" && argc == 3)
        status = close(std::strtoul(argv[2], nullptr, 0));
    XCloseDisplay(display);
    return status;
}
